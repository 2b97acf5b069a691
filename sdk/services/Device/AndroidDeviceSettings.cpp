/*
 * Answers the device settings through static calls into the Java plug-ins and reshapes the results
 * for the base class. The base supplies the language when the device tells none, keeps the
 * looked-up country in m_countryCode, and decides when ReadKeyboards and RequestAdvertisingId run.
 */
#include "sdk/services/Device/AndroidDeviceSettings.h"

#include <algorithm>
#include <cstdint>

#include "platform/android/Activity.h"
#include "platform/android/AdvertisingIdClientInfo.h"
#include "platform/android/DeviceLocation.h"
#include "platform/android/LocaleData.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRCore::Utils {

using platform::android::DeviceLocation;

void AndroidDeviceSettings::CreateStoreCountryHelper() {
    if (!m_androidPlayStoreCountryCls) m_androidPlayStoreCountryCls.emplace();
}

std::string AndroidDeviceSettings::GetLanguageCode() const {
    std::string tag = DeviceLocation::GetLanguageCode();
    if (tag.empty()) return DeviceSettings::GetLanguageCode();
    // Chinese is settled by script before the general split, so "zh-Hant-TW" gives "zh_Hant" and
    // its region is dropped; a tag without "Hant" gives "zh_Hans".
    if (tag.find(CHINESE) != std::string::npos)
        return std::string(tag.find(TRADITIONAL) != std::string::npos ? TRADITIONAL_CHINESE : SIMPLIFIED_CHINESE);
    const std::size_t first = tag.find('-');
    if (first == std::string::npos) return tag;
    // Parts after the second are dropped.
    const std::string_view second = std::string_view(tag).substr(first + 1);
    // For "sr-Latn-RS", first is 2 and second is "Latn-RS", cut at its hyphen to "Latn". For
    // "en-GB" no further hyphen is found, so all of "GB" is taken.
    return tag.substr(0, first) + "_" + std::string(second.substr(0, second.find('-')));
}

std::optional<std::string> AndroidDeviceSettings::GetCountryCodeFromAppStore() const {
    if (!m_androidPlayStoreCountryCls) return std::nullopt;
    return m_androidPlayStoreCountryCls->getCountryCode();
}

void AndroidDeviceSettings::RequestProductLocale(const std::string& /*productID*/) {
    // The event is raised before this method returns, so a caller must subscribe first. The
    // product plays no part in the answer.
    RecievedCountryCode().Invoke(DeviceLocation::GetCountryBasedOnSimCardOrNetwork());
}

void AndroidDeviceSettings::RequestStoragePermision(const std::string& title, const std::string& body,
                                                    const std::string& okay) {
    DeviceLocation::RequestWriteExternalStoragePermission(title, body, okay);
}

bool AndroidDeviceSettings::HasStoragePermission() const { return DeviceLocation::CheckWriteExternalPermission(); }

std::optional<std::string> AndroidDeviceSettings::GetMobileNetworkRegion() const {
    if (!m_countryCode.empty()) return m_countryCode;
    return DeviceLocation::GetCountryBasedOnSimCardOrNetwork();
}

std::vector<InstalledKeyboard> AndroidDeviceSettings::ReadKeyboards() const {
    std::vector<InstalledKeyboard> keyboards;
    const std::int32_t count = DeviceLocation::GetNumKeyboards();
    for (std::int32_t index = 0; index < count; ++index) {
        std::string language = DeviceLocation::GetKeyboardLanguage(index);
        // The locale data is asked with hyphens, so "en_GB" is looked up, and later listed, as
        // "en-GB".
        std::ranges::replace(language, '_', '-');
        // A keyboard that names no language is skipped silently; one unknown to the locale data is
        // skipped with a log line.
        if (language.empty()) continue;
        const auto neutral = platform::android::LocaleData::NeutralLanguageOf(language);
        if (!neutral) {
            Debugging::Debugger::Log("no culture info found for " + language, SharedSystems::CORE);
            continue;
        }
        keyboards.push_back({std::move(language), std::string(neutral->nativeName)});
    }
    return keyboards;
}

void AndroidDeviceSettings::RequestAdvertisingId() {
    auto& plugin = platform::android::AdvertisingIdClientInfo::getInstance();
    const auto& activity = platform::android::Activity::current();
    // The task may run after this method has returned: the captures refer to the plug-in and
    // activity objects themselves, not to locals, so those objects must still exist then.
    activity.runOnUiThread([&plugin, &activity] { plugin.methodName(activity); });
}

}  // namespace ZRCore::Utils
