#pragma once

#include <string>

namespace ZRAnalytics::Analytics {

// The "player_popup" event of a pop-up step reported as it happens: opened under a key of its own,
// given its close type and closed at once. Nothing is sent before the facade has its analytics part.
class PlayerPopupReport {
public:
    PlayerPopupReport() = delete;
    static void Send(const std::string& popupType, const std::string& closeType);
};

}  // namespace ZRAnalytics::Analytics
