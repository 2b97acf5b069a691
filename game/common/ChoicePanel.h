#pragma once

#include <cstdint>

// The story stage's choice buttons. For now it names the button styles that level and config
// assets refer to; the panel itself comes with the story screens.
class ChoicePanel {
public:
    enum class ButtonTypes : std::int32_t { BLUE = 0 };

    ChoicePanel() = delete;
};
