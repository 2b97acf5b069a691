#pragma once
// Development aid for lighting a scene: turns its light from the keyboard. F1 puts the rotation
// back to none; while F2 / F3, F4 / F5 or F6 / F7 are held the light turns one way or the other
// about its own x, y or z axis. Main thread only.

#include "platform/engine/MonoBehaviour.h"

class SunControl : public engine::MonoBehaviour {
public:
    static constexpr float DEGREES_PER_SECOND = 5.0f;

protected:
    void Update() override;
};
