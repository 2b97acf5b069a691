/*
 * Stores one driver's identity and scene parts, and plays animation states through a helper found
 * at Awake. The public play methods in the header end in the one private Play here, so completion
 * is handled in a single place.
 */
#include "game/patrol/drivers/CharacterController.h"

#include <utility>

#include "game/patrol/drivers/CharacterData.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/UI/AnimatorHelper.h"

// CharacterTemplates adds the helper before this component, so the lookup on the same object can
// find it.
void CharacterController::Awake() { m_animatorHelper = GetComponent<AnimatorHelper>(); }

void CharacterController::Configure(const CharacterData& data, std::shared_ptr<const engine::Sprite> mugShot,
                                    engine::GameObject* head, engine::GameObject* seatbelt) {
    m_name = data.characterName;
    m_incorrectName = data.incorrectName;
    m_age = data.age;
    m_incorrectAge = data.incorrectAge;
    m_mugShot = std::move(mugShot);
    m_head = head;
    m_seatbelt = seatbelt;
}

void CharacterController::DisableSeatbelt() {
    if (m_seatbelt) m_seatbelt->SetActive(false);
}

void CharacterController::Play(std::string_view state, Callback onComplete) {
    if (AnimatorHelper* helper = m_animatorHelper.Get()) {
        // The callback is moved away here, so the return must follow: the fallback below may not
        // touch it again.
        helper->Play(state, std::move(onComplete));
        return;
    }
    ZRCore::Debugging::Debugger::Error("The character " + name() + " has no animator helper to play " +
                                       std::string(state) + " with.");
    // The interrogation waits for this callback: without a helper it must still go on.
    if (onComplete) onComplete();
}
