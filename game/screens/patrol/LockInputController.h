#pragma once
// The lock over an action button: until its tool is unlocked the button is covered, not
// interactable, and shows the player's level at which the tool opens; once unlocked, the same
// cover drains away after each press as a cool-down. Main thread only.

#include <string_view>

#include "game/tools/ToolScriptable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace ZRLocalisation::Localisation {
class UITextWrapper;
}

class LockInputController : public engine::MonoBehaviour {
public:
    using UITextWrapper = ZRLocalisation::Localisation::UITextWrapper;

    static constexpr const char* LOCALISATION_LEVEL = "ActionButton.Level";

    struct Parts {
        engine::ui::Image* blockImage = nullptr;  // fill 1 covers the button, 0 uncovers it
        engine::ResourcePtr<ToolScriptable> tool;
        engine::GameObject* lockVisuals = nullptr;  // the padlock
        engine::ui::Button* button = nullptr;
        UITextWrapper* unlockLevel = nullptr;
    };

    // Template settings.
    void SetParts(const Parts& parts);

    // Re-reads whether the tool is unlocked and covers or uncovers the button.
    void Config();
    // The cool-down: the button is blocked at once and the cover drains over clearTime seconds of
    // game time.
    void LockInput(float clearTime);
    // Blocked for good, under a full cover.
    void LockInput();
    void UnlockInput();

protected:
    void Awake() override;

private:
    engine::Routine Drain(float clearTime);
    void Block(bool interactable, float cover);
    void StopDrain();

    engine::Ref<engine::ui::Image> m_blockImage;
    engine::ResourcePtr<ToolScriptable> m_tool;
    engine::Ref<engine::GameObject> m_lockVisuals;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<UITextWrapper> m_unlockLevel;
    engine::Coroutine m_drain;
};
