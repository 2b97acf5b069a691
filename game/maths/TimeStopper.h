#pragma once
// Holds the game's scaled time still while it exists: it sets the time scale to 0 when created and
// again every frame, and restores the scale it found when it is destroyed. Routines in unscaled
// time keep running meanwhile.

#include "platform/engine/MonoBehaviour.h"

class TimeStopper : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_timeScale = 1.0f;
};
