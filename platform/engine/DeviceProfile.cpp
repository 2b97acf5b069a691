/*
 * Tests a profile's values in a fixed order and returns the text of the first problem met, so a
 * profile with several faults reports one at a time.
 */
#include "platform/engine/DeviceProfile.h"

namespace engine {
namespace {

// A profile read from a file may carry any number in an enum field.
template <typename Enum>
[[nodiscard]] bool InRange(Enum value, Enum last) noexcept {
    // Both ends are tested because a stored number may be negative. The bound is the enum's last
    // value: an enumerator added after it is refused until the caller's bound moves too.
    return static_cast<int>(value) >= 0 && static_cast<int>(value) <= static_cast<int>(last);
}

}  // namespace

std::optional<std::string> DeviceProfile::Problem() const {
    if (m_screenWidth <= 0 || m_screenHeight <= 0) return "the screen size must be at least 1 x 1 pixels";
    // Written as a negated "more than" so that NaN, which fails every ordering comparison, is
    // refused as well.
    if (!(m_dpi > 0.0f)) return "the screen density (dpi) must be more than 0";
    if (m_refreshRate <= 0) return "the refresh rate must be at least 1 Hz";
    const Rect screen{0.0f, 0.0f, static_cast<float>(m_screenWidth), static_cast<float>(m_screenHeight)};
    // Negated as a whole for the same reason: one NaN edge makes the test fail.
    if (!(m_safeArea.width >= 0.0f && m_safeArea.height >= 0.0f && m_safeArea.xMin() >= screen.xMin() &&
          m_safeArea.yMin() >= screen.yMin() && m_safeArea.xMax() <= screen.xMax() &&
          m_safeArea.yMax() <= screen.yMax()))
        return "the safe area must lie inside the screen";
    if (m_systemMemorySize < 0) return "the system memory size must not be negative";
    if (!InRange(m_platform, RuntimePlatform::LinuxEditor)) return "the platform is not a known runtime platform";
    if (!InRange(m_internetReachability, NetworkReachability::ReachableViaLocalAreaNetwork))
        return "the internet reachability is not a known value";
    // The advertising id reaches the SDK as "<id>~<tracking flag>".
    if (m_advertisingId.find('~') != std::string::npos) return "the advertising id must not contain '~'";
    return std::nullopt;
}

}  // namespace engine
