/*
 * Keeps the completion and, on no-thanks, empties the member before running it, so a nested press
 * cannot run it twice.
 */
#include "game/tools/NewToolUnlockedPopUp.h"

#include <utility>

void NewToolUnlockedPopUp::Config(engine::ResourcePtr<ToolScriptable> unlockedTool, std::function<void()> onComplete) {
    m_unlockedTool = std::move(unlockedTool);
    m_onComplete = std::move(onComplete);
}

void NewToolUnlockedPopUp::NoThanksPressed() {
    if (auto onComplete = std::exchange(m_onComplete, {})) onComplete();
    Close(true);
}
