#pragma once
// The pop-up that presents a newly unlocked tool: its icon, name and description. It holds the
// tool it shows and the completion that the tool manager waits for; closing it with no-thanks runs
// that completion once.

#include <functional>
#include <string_view>

#include "game/tools/ToolScriptable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "sdk/core/UI/PopUpBase.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace ZRLocalisation::Localisation {
class UITextWrapper;
}

class NewToolUnlockedPopUp : public ZRCore::UI::PopUpBase {
public:
    using UITextWrapper = ZRLocalisation::Localisation::UITextWrapper;

    static constexpr std::string_view PATH = "Prefabs/Popups/PopUpNewUnlock";

    // Template settings; a missing part is left out of the display.
    void SetParts(engine::ui::Image* icon, UITextWrapper* toolText, UITextWrapper* descriptionText);
    void SetNoThanksButton(engine::ui::Button& noThanks);

    // Called right after the pop-up opened: shows the tool.
    void Config(engine::ResourcePtr<ToolScriptable> unlockedTool, std::function<void()> onComplete);
    // Runs the completion and closes; a second press does nothing.
    void NoThanksPressed();

    [[nodiscard]] const ToolScriptable* UnlockedTool() const noexcept { return m_unlockedTool.get(); }
    // The completion must run however the pop-up closes, or the level-complete flow waits for ever.
    [[nodiscard]] bool AllowHardBackButtonPress() const override { return false; }

private:
    engine::Ref<engine::ui::Image> m_icon;
    engine::Ref<UITextWrapper> m_toolText;
    engine::Ref<UITextWrapper> m_descriptionText;
    engine::ResourcePtr<ToolScriptable> m_unlockedTool;
    std::function<void()> m_onComplete;
};
