/*
 * Holds the details copied from a character template, with the scene objects that belong to them.
 */
#include "game/drivers/CharacterController.h"

#include <utility>

#include "game/drivers/CharacterData.h"
#include "sdk/core/UI/AnimatorHelper.h"

void CharacterController::Awake() { m_animatorHelper = GetComponent<AnimatorHelper>(); }

// The names are kept in the component's own strings, so later changes to data do not reach them.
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

// Does nothing when there is no seatbelt; nothing in this class shows it again.
void CharacterController::DisableSeatbelt() {
    if (m_seatbelt) m_seatbelt->SetActive(false);
}
