/*
 * Freezes scaled time between Awake and OnDestroy by writing the engine's global time scale.
 */
#include "game/maths/TimeStopper.h"

#include "platform/engine/Time.h"

void TimeStopper::Awake() {
    // Read before the zero is written, or OnDestroy would restore 0.
    m_timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
}

void TimeStopper::Update() { engine::Time::SetTimeScale(0.0f); }

void TimeStopper::OnDestroy() { engine::Time::SetTimeScale(m_timeScale); }
