/*
 * Lets audio setters tell an accepted value from a refused one through the optional.
 */
#include "platform/engine/audio/AudioSettingCheck.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine::detail {

std::optional<float> ClampedAudioSetting(std::string_view owner, std::string_view property, float value, float min,
                                         float max) {
    // Infinities are refused, not clamped to an end, and NaN never reaches std::clamp.
    if (std::isfinite(value)) return std::clamp(value, min, max);
    Debug::LogError(fmt::format("{}: {} cannot be {}; it is unchanged.", owner, property, value));
    return std::nullopt;
}

}  // namespace engine::detail
