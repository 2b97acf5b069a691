/*
 * Answers each pull-over request event by showing the bubble, setting its localised line and
 * playing the intro for its severity. The subscription lasts from Awake to OnDestroy, because the
 * object is inactive between Start and the first request and must still hear the event.
 */
#include "game/patrol/PullOverSpeechBubbleController.h"

#include <optional>
#include <string>

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/flavour/FlavourTextManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/TextMesh.h"
#include "sdk/core/UI/AnimatorHelper.h"

std::string_view PullOverSpeechBubbleController::IntroFor(PAInstructionSeverity severity) noexcept {
    switch (severity) {
        case PAInstructionSeverity::POLITE: return ANIM_PULLOVERBUBBLE_INTROPOLITE;
        case PAInstructionSeverity::THREATENING: return ANIM_PULLOVERBUBBLE_INTROANGRIEST;
        // FIRM has no case of its own and takes this intro.
        default: return ANIM_PULLOVERBUBBLE_INTRO;
    }
}

void PullOverSpeechBubbleController::Awake() {
    m_showPullOverRequest = GameplayEvents::ShowPullOverRequestEvent().Subscribe(
        [this](PAInstructionSeverity severity) { OpenSpeechBubble(severity); });
}

void PullOverSpeechBubbleController::Start() {
    gameObject()->SetActive(false);
    m_animatorHelper = GetComponent<AnimatorHelper>();
}

void PullOverSpeechBubbleController::OnDestroy() { m_showPullOverRequest.Reset(); }

void PullOverSpeechBubbleController::OpenSpeechBubble(PAInstructionSeverity severity) {
    // Start left the object inactive, so it is switched on before the text and animation are
    // applied.
    gameObject()->SetActive(true);
    const std::optional<std::string> key = FlavourTextManager::Instance()->GetPullOverRequest(severity);
    // With no key the earlier text stays, and the intro still plays.
    if (m_textOnScreen && key) m_textOnScreen->SetText(Zarrow::GetLocalisedText(*key));
    if (m_animatorHelper) m_animatorHelper->Play(IntroFor(severity));
}
