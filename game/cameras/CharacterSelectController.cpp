/*
 * Swaps two cameras' priorities through Show, and hides a list of officers on request. Either
 * camera may be missing; the other still gets its priority.
 */
#include "game/cameras/CharacterSelectController.h"

void CharacterSelectController::SetGenderSelectOfficers(const std::vector<engine::GameObject*>& officers) {
    m_genderSelectOfficers.assign(officers.begin(), officers.end());
}

void CharacterSelectController::HideGenderSelectOfficers() {
    // An entry can be empty, so each one is checked before use.
    for (const auto& officer : m_genderSelectOfficers)
        if (officer) officer->SetActive(false);
}

void CharacterSelectController::UseGenderCam() { Show(m_genderCam.Get(), m_playerCam.Get()); }

void CharacterSelectController::UsePlayerCam() { Show(m_playerCam.Get(), m_genderCam.Get()); }

void CharacterSelectController::Show(engine::VirtualCamera* active, engine::VirtualCamera* inactive) const {
    // Priorities are read here, so a changed setting takes effect at the next switch.
    if (active) active->SetPriority(ACTIVE_CAM_PRIORITY);
    if (inactive) inactive->SetPriority(INACTIVE_CAM_PRIORITY);
}
