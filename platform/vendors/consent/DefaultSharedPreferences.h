#pragma once
// The application's default shared preferences on the Android side, as far as the consent SDK
// uses them: it leaves the player's answers there under the keys of the IAB Transparency and
// Consent Framework ("IABTCF_PurposeConsents"). Held in memory for the run, or, as a phone keeps
// them with the install, in a file the host names. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vendors::consent {

class DefaultSharedPreferences {
public:
    DefaultSharedPreferences() = delete;

    // None when the key holds nothing.
    [[nodiscard]] static std::optional<std::string> GetString(std::string_view key);
    // Written to the file at once, when there is one.
    static void SetString(std::string_view key, std::string value);
    // The values the file holds from now on (none when it is missing or unreadable, logged), and
    // every change written to it; none keeps them in memory only.
    static void KeepIn(std::optional<std::filesystem::path> file);
    // Host side: no value and no file, as a new process finds them (VendorStandIns).
    static void HostReset();
};

}  // namespace vendors::consent
