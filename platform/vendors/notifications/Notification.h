#pragma once
// What the local-notification facility is handed: the channels notifications are posted on and the
// notifications themselves.

#include <chrono>
#include <string>

namespace vendors::notifications {

// The platform's importance levels of a channel, with its values.
enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

// Every option a channel has beyond these is left off.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

// Every option a notification has beyond these is left at its default.
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;  // names of the application's icon resources
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    // Handed back with the notification whose tap opens the application; empty for none.
    std::string intentData;

    friend bool operator==(const Notification&, const Notification&) = default;
};

}  // namespace vendors::notifications
