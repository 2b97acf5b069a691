#pragma once
// The driver's speech bubble on the interrogation screen. Hidden from its creation until the
// driver first speaks; its intro plays as it is shown, and its outro ends with it hidden again.

#include <string>
#include <string_view>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}
class AnimatorHelper;

class SpeechBubbleController : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_INTBUBBLE_INTRO = "Intbubble-Intro";
    static constexpr std::string_view ANIM_INTBUBBLE_IDLE = "Intbubble-Idle";
    static constexpr std::string_view ANIM_INTBUBBLE_OUTRO = "Intbubble-Outro";

    // Template value: the bubble's text.
    void SetTextOnScreen(engine::ui::Text* text) noexcept { m_textOnScreen = text; }

    void ShowText(std::string text);
    void HideText();

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> m_textOnScreen;
    engine::Ref<AnimatorHelper> m_animatorHelper;
};
