#pragma once

#include "platform/engine/MonoBehaviour.h"

// Street lights and other lights of the road: shown only under a lighting that has its headlights
// and street lights on. Decided once, when created. Main thread only.
class LightController : public engine::MonoBehaviour {
protected:
    void Awake() override;
};
