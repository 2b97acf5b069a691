/*
 * Turns a pulse type into its log name through a table in the order of the enumeration's numbers.
 */
#include "sdk/services/Haptics/HapticType.h"

#include <array>
#include <cstddef>

namespace ZRHaptics::Haptics {

std::string_view HapticTypeName(HapticType type) noexcept {
    static constexpr std::array<std::string_view, 8> NAMES{"SELECTION",    "LIGHT",   "MEDIUM",  "HEAVY",
                                                           "NOTIFICATION", "SUCCESS", "WARNING", "FAIL"};
    // The unsigned cast makes a negative number huge, so one comparison covers both ends of the
    // range.
    const auto index = static_cast<std::size_t>(type);
    return index < NAMES.size() ? NAMES[index] : std::string_view("UNKNOWN");
}

}  // namespace ZRHaptics::Haptics
