#pragma once
// The one check behind the audio setters: the engine clamps audio values into their range, and
// refuses (and logs) only a value that is not a number, so the setting keeps the value it had.

#include <optional>
#include <string_view>

namespace engine::detail {

// `value` clamped to [min, max], or nothing (logged as "<owner>: <property> ...") when it is not a
// finite number.
[[nodiscard]] std::optional<float> ClampedAudioSetting(std::string_view owner, std::string_view property, float value,
                                                       float min, float max);

}  // namespace engine::detail
