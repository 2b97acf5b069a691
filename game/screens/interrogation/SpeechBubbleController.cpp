#include "game/screens/interrogation/SpeechBubbleController.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"

void SpeechBubbleController::Awake() {
    m_animatorHelper = GetComponent<AnimatorHelper>();
    gameObject()->SetActive(false);
}

void SpeechBubbleController::ShowText(std::string text) {
    gameObject()->SetActive(true);
    // Played rather than left to the activation, so that an outro still running cannot hide the
    // bubble again when it ends.
    if (AnimatorHelper* animator = m_animatorHelper.Get()) animator->Play(ANIM_INTBUBBLE_INTRO);
    if (engine::ui::Text* label = m_textOnScreen.Get()) label->SetText(std::move(text));
}

void SpeechBubbleController::HideText() {
    if (!gameObject()->activeSelf()) return;
    AnimatorHelper* animator = m_animatorHelper.Get();
    if (!animator) {
        gameObject()->SetActive(false);
        return;
    }
    // The outro's last frame leaves nothing of the bubble to see: the hidden object says so.
    animator->Play(ANIM_INTBUBBLE_OUTRO, [self = engine::Ref<SpeechBubbleController>(this)] {
        if (SpeechBubbleController* bubble = self.Get()) bubble->gameObject()->SetActive(false);
    });
}
