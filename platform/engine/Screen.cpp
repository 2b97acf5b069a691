/*
 * Keeps the values the screen reports in one file-level Display, filled from a DeviceProfile.
 * Apply replaces it whole, undoing any earlier SetResolution, while SetResolution changes only the
 * size and the safe area.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/Debug.h"
#include "platform/engine/DeviceProfile.h"

namespace engine {
namespace {

struct Display {
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
    Rect safeArea;
    int refreshRate = 0;
};

[[nodiscard]] Display FromProfile(const DeviceProfile& profile) {
    // Filled by position, so the order here must match the order of Display's fields.
    return {profile.m_screenWidth, profile.m_screenHeight, profile.m_dpi, profile.m_safeArea, profile.m_refreshRate};
}

Display s_display = FromProfile(DeviceProfile{});
// Not part of the profile: the game sets it, and a profile applied later leaves it alone.
ScreenOrientation s_orientation = ScreenOrientation::Portrait;

}  // namespace

int Screen::width() noexcept { return s_display.width; }
int Screen::height() noexcept { return s_display.height; }
float Screen::dpi() noexcept { return s_display.dpi; }
Rect Screen::safeArea() noexcept { return s_display.safeArea; }
int Screen::currentRefreshRate() noexcept { return s_display.refreshRate; }
ScreenOrientation Screen::orientation() noexcept { return s_orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) { s_orientation = orientation; }

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen resolution must be at least 1 x 1 pixels; it stays unchanged.");
        return;
    }
    // The factors are relative to the current size, so they must be taken before width and height
    // are overwritten. Going from 1000 x 2000 to 500 x 1000 gives 0.5 on both axes, and a safe
    // area with y 100 and height 1800 becomes y 50 and height 900.
    const float scaleX = static_cast<float>(width) / static_cast<float>(s_display.width);
    const float scaleY = static_cast<float>(height) / static_cast<float>(s_display.height);
    const Rect area = s_display.safeArea;
    s_display.safeArea = {area.x * scaleX, area.y * scaleY, area.width * scaleX, area.height * scaleY};
    s_display.width = width;
    s_display.height = height;
}

void Screen::Apply(const DeviceProfile& profile) { s_display = FromProfile(profile); }

}  // namespace engine
