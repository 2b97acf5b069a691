#include "game/analytics/PlayerChoiceText.h"

#include <array>
#include <cstddef>
#include <string_view>

// The enum value is the index, so NAMES must keep the order of PlayerChoice; a negative value
// becomes a huge index and gives "unknown".
std::string PlayerChoiceText::LowerCaseName(PlayerChoice choice) {
    static constexpr std::array<std::string_view, 9> NAMES{"let_go", "fine",  "arrest",     "pa",  "ram",
                                                           "bribe",  "chase", "suspicious", "none"};
    const auto index = static_cast<std::size_t>(choice);
    return std::string(index < NAMES.size() ? NAMES[index] : "unknown");
}
