#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/OpenSchema.h"

namespace ZRAnalytics::Analytics {

// "app_install": sent once per install, with the device's facts; the device region is added when
// loading completes, if it completes first.
class AppInstallSchema : public OpenSchema {
public:
    // Above this screen diagonal (inches) a device counts as a tablet.
    static constexpr float TABLET_SCREEN_SIZE = 6.75f;
    // The engine layer reports no install mode, installer or processor.
    static constexpr std::string_view INSTALL_MODE = "Unknown";

    AppInstallSchema();

    [[nodiscard]] std::string GetUniqueKeyForJoin() const override;
    // Each set only when not empty.
    void UpdateCountryCode(const std::optional<std::string>& region);
    void UpdateAppsFlyerID(const std::optional<std::string>& attributionDeviceId);

    // The screen diagonal in inches; 0 for a density of 0.
    [[nodiscard]] static float ScreenSize(int width, int height, float dpi) noexcept;
};

}  // namespace ZRAnalytics::Analytics
