#pragma once
// The player's answer to the terms-of-use pop-up, for tests that boot the game.

#include "platform/engine/ui/Inspector.h"

namespace zrtest {

// Presses the pop-up's accept button when it is offered; answers whether it pressed.
inline bool AcceptTermsOfUse() {
    for (const auto& button : engine::ui::Inspector::Buttons())
        if (button.interactable && button.path.ends_with("/AcceptButton"))
            return engine::ui::Inspector::Click(button.path);
    return false;
}

}  // namespace zrtest
