#pragma once

#include <string>

#include "game/common/PlayerChoice.h"

// The officer's choices as the game's analytics events name them.
class PlayerChoiceText {
public:
    PlayerChoiceText() = delete;

    // "let_go", "fine", "arrest", "pa", ...; "unknown" for a value outside the enum.
    [[nodiscard]] static std::string LowerCaseName(PlayerChoice choice);
};
