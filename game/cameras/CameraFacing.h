#pragma once
// A billboard that faces the way the main camera looks from, every frame. Main thread only.

#include "platform/engine/MonoBehaviour.h"

class CameraFacing : public engine::MonoBehaviour {
protected:
    void Update() override;
};
