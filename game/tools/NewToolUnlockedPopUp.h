#pragma once
// The pop-up that presents a newly unlocked tool. It holds the tool it shows and the completion
// that the tool manager waits for; closing it with no-thanks runs that completion once.

#include <functional>
#include <string_view>

#include "game/tools/ToolScriptable.h"
#include "platform/engine/Resources.h"
#include "sdk/core/UI/PopUpBase.h"

class NewToolUnlockedPopUp : public ZRCore::UI::PopUpBase {
public:
    static constexpr std::string_view PATH = "Prefabs/Popups/PopUpNewUnlock";

    // Called right after the pop-up opened.
    void Config(engine::ResourcePtr<ToolScriptable> unlockedTool, std::function<void()> onComplete);
    // Runs the completion and closes; a second press does nothing.
    void NoThanksPressed();

    [[nodiscard]] const ToolScriptable* UnlockedTool() const noexcept { return m_unlockedTool.get(); }

private:
    engine::ResourcePtr<ToolScriptable> m_unlockedTool;
    std::function<void()> m_onComplete;
};
