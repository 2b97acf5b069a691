#pragma once
// The Java plug-in class "com.coreplugins.devicesettings.DeviceLocation": the device's language,
// country, keyboards and storage permission, answered from the applied device profile. Its methods
// are static, as on the Java side. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::android {

class DeviceLocation {
public:
    // What RequestWriteExternalStoragePermission was asked to show.
    struct StoragePermissionRequest {
        std::string title;
        std::string body;
        std::string okay;

        friend bool operator==(const StoragePermissionRequest&, const StoragePermissionRequest&) = default;
    };

    DeviceLocation() = delete;

    // A language tag: "en-GB", "zh-Hant-TW".
    [[nodiscard]] static std::string GetLanguageCode();
    [[nodiscard]] static std::string GetCountryBasedOnSimCardOrNetwork();
    [[nodiscard]] static std::int32_t GetNumKeyboards();
    // Empty for an index outside [0, GetNumKeyboards()).
    [[nodiscard]] static std::string GetKeyboardLanguage(std::int32_t index);
    [[nodiscard]] static bool CheckWriteExternalPermission();
    // The player's answer is the host's: it grants the permission by changing the profile.
    static void RequestWriteExternalStoragePermission(std::string title, std::string body, std::string okay);

    // Every storage-permission request, in order, for the host and tests to inspect.
    [[nodiscard]] static const std::vector<StoragePermissionRequest>& StoragePermissionRequests() noexcept;
};

}  // namespace platform::android
