#pragma once
// The device settings on Android: answers from the Java plug-ins (platform/android/). The
// store-country object is made a moment after the settings (CreateStoreCountryHelper); until then
// the store country is unknown. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/PlayStoreCountryHelper.h"
#include "sdk/services/Device/DeviceSettings.h"

namespace ZRCore::Utils {

class AndroidDeviceSettings final : public DeviceSettings {
public:
    static constexpr std::string_view CHINESE = "zh";
    static constexpr std::string_view TRADITIONAL = "Hant";
    static constexpr std::string_view TRADITIONAL_CHINESE = "zh_Hant";
    static constexpr std::string_view SIMPLIFIED_CHINESE = "zh_Hans";

    // Makes the store-country object unless it exists.
    void CreateStoreCountryHelper();

    // The device's language tag as "<language>_<region or script>": "en-GB" is "en_GB",
    // "sr-Latn-RS" is "sr_Latn", "pt" stays "pt"; Chinese is "zh_Hant" or "zh_Hans" by script. A
    // device that tells no language answers the base's code.
    [[nodiscard]] std::string GetLanguageCode() const override;
    [[nodiscard]] std::optional<std::string> GetCountryCodeFromAppStore() const override;
    void RequestProductLocale(const std::string& productID) override;
    void RequestStoragePermision(const std::string& title, const std::string& body, const std::string& okay) override;
    [[nodiscard]] bool HasStoragePermission() const override;
    // The looked-up country when there is one, else the SIM card's or network's.
    [[nodiscard]] std::optional<std::string> GetMobileNetworkRegion() const override;

private:
    // Every keyboard language the locale data knows, with its language's name in itself.
    [[nodiscard]] std::vector<InstalledKeyboard> ReadKeyboards() const override;
    void RequestAdvertisingId() override;

    std::optional<platform::android::PlayStoreCountryHelper> m_androidPlayStoreCountryCls;
};

}  // namespace ZRCore::Utils
