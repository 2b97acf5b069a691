#pragma once
// The character selection's two shots, switched by the selection screen's buttons: the gender
// choice's camera or the player's, each time by giving one the active priority and the other the
// inactive one just below, so the camera brain blends between them. Main thread only.

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/cameras/VirtualCamera.h"

class CharacterSelectController : public engine::MonoBehaviour {
public:
    // Scene data.
    void SetActiveCamPriority(int priority) noexcept { ACTIVE_CAM_PRIORITY = priority; }
    void SetInactiveCamPriority(int priority) noexcept { INACTIVE_CAM_PRIORITY = priority; }
    void SetGenderSelectOfficers(const std::vector<engine::GameObject*>& officers);
    void SetGenderCam(engine::VirtualCamera* camera) noexcept { m_genderCam = camera; }
    void SetPlayerCam(engine::VirtualCamera* camera) noexcept { m_playerCam = camera; }

    void HideGenderSelectOfficers();
    void UseGenderCam();
    void UsePlayerCam();

private:
    void Show(engine::VirtualCamera* active, engine::VirtualCamera* inactive) const;

    int ACTIVE_CAM_PRIORITY = 10;
    int INACTIVE_CAM_PRIORITY = 9;
    std::vector<engine::Ref<engine::GameObject>> m_genderSelectOfficers;
    engine::Ref<engine::VirtualCamera> m_genderCam;
    engine::Ref<engine::VirtualCamera> m_playerCam;
};
