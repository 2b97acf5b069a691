#pragma once
// The kinds of pulse and the strength directions of a burst.

#include <cstdint>
#include <string_view>

namespace ZRHaptics::Haptics {

enum class HapticType : std::int32_t {
    SELECTION = 0,
    LIGHT = 1,
    MEDIUM = 2,
    HEAVY = 3,
    NOTIFICATION = 4,
    SUCCESS = 5,
    WARNING = 6,
    FAIL = 7,
};

enum class HapticIntensityDir : std::int32_t { Flat = 0, Ascending = 1, Descending = -1 };

// The type's name as log lines show it.
[[nodiscard]] std::string_view HapticTypeName(HapticType type) noexcept;

}  // namespace ZRHaptics::Haptics
