/*
 * Collects the device's facts in the constructor and derives the device type from the screen
 * diagonal. The country and attribution id can be added later through the two update methods.
 */
#include "sdk/analytics/Events/AppInstallSchema.h"

#include <cmath>
#include <typeinfo>

#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/TypeName.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

AppInstallSchema::AppInstallSchema() {
    m_eventName = "app_install";
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const float dpi = engine::Screen::dpi();
    const float screenSize = ScreenSize(width, height, dpi);
    SetDictValue<P::GameDevicePlatform>("android");
    SetDictValue<P::InstallMode>(std::string(INSTALL_MODE));
    SetDictValue<P::InstallName>(std::string());
    SetDictValue<P::GameDeviceModel>(engine::SystemInfo::deviceModel());
    SetDictValue<P::GameDeviceOS>(engine::SystemInfo::operatingSystem());
    // The fraction is cut off, so 420.9 is sent as 420; the diagonal uses the full density.
    SetDictValue<P::GameDeviceScreenDPI>(static_cast<std::int32_t>(dpi));
    SetDictValue<P::GameDeviceScreenHeight>(height);
    SetDictValue<P::GameDeviceScreenWidth>(width);
    SetDictValue<P::GameDeviceSystemMemory>(engine::SystemInfo::systemMemorySize());
    SetDictValue<P::GameDeviceProcessorType>(std::string());
    SetDictValue<P::GameDeviceScreenSize>(screenSize);
    // The limit itself is not a tablet: 6.75 gives MOBILE, as does the 0 of an unknown density.
    SetDictValue<P::GameDeviceType>(screenSize > TABLET_SCREEN_SIZE ? "TABLET" : "MOBILE");
}

// The key depends on the class alone, so all instances share it.
std::string AppInstallSchema::GetUniqueKeyForJoin() const { return engine::FullTypeName(typeid(AppInstallSchema)); }

void AppInstallSchema::UpdateCountryCode(const std::optional<std::string>& region) {
    // An absent region is turned into an empty text, which is then skipped.
    SetWhenNotEmpty<P::GameDeviceCountry>(region.value_or(std::string()));
}

void AppInstallSchema::UpdateAppsFlyerID(const std::optional<std::string>& attributionDeviceId) {
    SetWhenNotEmpty<P::GameAppsFlyerID>(attributionDeviceId.value_or(std::string()));
}

// 1200 by 1600 pixels have a diagonal of 2000; at 320 dpi that is 6.25 inches, at 250 dpi 8.
float AppInstallSchema::ScreenSize(int width, int height, float dpi) noexcept {
    if (dpi == 0.0f) return 0.0f;
    // Squaring as double avoids integer overflow for large dimensions.
    const double w = width;
    const double h = height;
    return static_cast<float>(std::sqrt(w * w + h * h) / dpi);
}

}  // namespace ZRAnalytics::Analytics
