#pragma once
// A building of the scenery whose base can be taken away and put back. Main thread only.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class EnvironmentBuilding : public engine::MonoBehaviour {
public:
    // Scene data.
    void SetBuildingBase(engine::GameObject* base) noexcept { m_buildingBase = base; }

    void Hide() { SetBaseActive(false); }
    void Show() { SetBaseActive(true); }

private:
    void SetBaseActive(bool active) const {
        if (m_buildingBase) m_buildingBase->SetActive(active);
    }

    engine::Ref<engine::GameObject> m_buildingBase;
};
