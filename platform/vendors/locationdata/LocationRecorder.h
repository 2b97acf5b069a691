#pragma once
// The location-data SDK's recorder, made with no arguments as its Java class is. Nothing is
// recorded headless: each start is kept in memory, where the host and tests read it. Main thread
// only.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::android {
class Activity;
}

namespace vendors::locationdata {

class LocationRecorder {
public:
    // An API key is a UUID text: 8-4-4-4-12 hexadecimal digits.
    static constexpr std::size_t API_KEY_LENGTH = 36;

    // Starts recording for the application; a key that is not a UUID text is logged and refused.
    void StartRecording(const platform::android::Activity& activity, std::string apiKey);

    // The key of every recording started, by any recorder, in order.
    [[nodiscard]] static const std::vector<std::string>& StartedApiKeys() noexcept;
    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset() noexcept;

private:
    [[nodiscard]] static bool IsUuidText(std::string_view text) noexcept;
};

}  // namespace vendors::locationdata
