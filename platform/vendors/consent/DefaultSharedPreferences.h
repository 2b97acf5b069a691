#pragma once
// The application's default shared preferences on the Android side, as far as the consent SDK
// uses them: it leaves the player's answers there under the keys of the IAB Transparency and
// Consent Framework ("IABTCF_PurposeConsents"). Held in memory for the run. Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace vendors::consent {

class DefaultSharedPreferences {
public:
    DefaultSharedPreferences() = delete;

    // None when the key holds nothing.
    [[nodiscard]] static std::optional<std::string> GetString(std::string_view key);
    static void SetString(std::string_view key, std::string value);
};

}  // namespace vendors::consent
