#pragma once
// The pop-up that presents a newly unlocked tool: its icon, name, description and frame animation,
// a reward-video button and, after a short wait, a no-thanks button. It holds the tool it shows and
// the completion that the tool manager waits for; closing it by either button runs that completion
// once. The tool is unlocked before the pop-up opens: the video adds nothing to it.

#include <functional>
#include <string_view>

#include "game/tools/ToolScriptable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "sdk/core/UI/PopUpBase.h"

class ToolImagePlayback;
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
    // Seconds of game time before the no-thanks button shows.
    static constexpr float NO_THANKS_WAIT = 2.0f;

    struct Parts {
        engine::ui::Image* icon = nullptr;
        UITextWrapper* toolText = nullptr;
        UITextWrapper* descriptionText = nullptr;
        ToolImagePlayback* playback = nullptr;
    };

    // Template settings; a missing part is left out of the display.
    void SetParts(const Parts& parts);
    void SetRewardButton(engine::ui::Button& reward);
    // The button's object is hidden until the wait is over.
    void SetNoThanksButton(engine::ui::Button& noThanks);

    // Opens the pop-up and shows the tool; false when it could not open. The tool manager opens
    // its unlock pop-ups through it.
    static bool Open(const engine::ResourcePtr<ToolScriptable>& unlockedTool, std::function<void()> onComplete);
    // Called right after the pop-up opened: shows the tool.
    void Config(engine::ResourcePtr<ToolScriptable> unlockedTool, std::function<void()> onComplete);
    // Shows the reward video; only a finished one closes the pop-up.
    void GetRewardPressed();
    // Runs the completion and closes; a second press does nothing.
    void NoThanksPressed();

    [[nodiscard]] const ToolScriptable* UnlockedTool() const noexcept { return m_unlockedTool.get(); }
    // The completion must run however the pop-up closes, or the level-complete flow waits for ever.
    [[nodiscard]] bool AllowHardBackButtonPress() const override { return false; }

private:
    engine::Routine ShowNoThanksAfterWait();
    // Runs the completion once and closes with the close sound.
    void Complete();

    engine::Ref<engine::ui::Image> m_icon;
    engine::Ref<engine::GameObject> m_noThanksButton;
    engine::Ref<UITextWrapper> m_toolText;
    engine::Ref<UITextWrapper> m_descriptionText;
    engine::Ref<ToolImagePlayback> m_playback;
    engine::ResourcePtr<ToolScriptable> m_unlockedTool;
    std::function<void()> m_onComplete;
};
