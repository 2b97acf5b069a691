#pragma once
// What a phone keeps with the install outside the game's own files: the answers the player gave
// the device (the notification permission) and the consent SDK's answers in the default shared
// preferences. Kept in the data folder, so that the next run of the install finds them. The
// consent SDK also follows the device profile: where the consent law applies, it asks.

#include <filesystem>

class InstallStorage {
public:
    static constexpr const char* NOTIFICATION_PERMISSION_FILE = "notification_permission";
    static constexpr const char* SHARED_PREFERENCES_FILE = "shared_preferences.json";

    InstallStorage() = delete;

    static void Open(const std::filesystem::path& dataFolder);
    static void Close();
};
