#pragma once

#include "platform/engine/MonoBehaviour.h"

// Gives the road mesh on its object the road material of the lighting in use, in one material
// slot, before its first frame. Main thread only.
class LightingRoadMaterialSwitcher : public engine::MonoBehaviour {
public:
    // Scene setting: the material slot of the road surface.
    void SetIndex(int index) noexcept { m_index = index; }

protected:
    void Start() override;

private:
    int m_index = 0;
};
