#pragma once
// Slows the game while the cosmetics shop is shown: eases the game speed, in real time, to its
// slow value when the shop opens and back to the speed it had when this was created when the shop
// closes; the physics step follows the speed. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

class BulletTimeController : public engine::MonoBehaviour {
public:
    // Scene data.
    void SetTimeScale(float timeScale) noexcept { m_timeScale = timeScale; }

protected:
    void Awake() override;
    void OnDestroy() override { m_screenShown.Reset(); }

private:
    void OnScreenShown(bool shown);

    float m_lerpInTime = 1.0f;
    float m_lerpOutTime = 0.5f;
    float m_timeScale = 0.2f;
    float m_startTimeScale = 1.0f;
    float m_startFixedTimeScale = 0.02f;
    engine::Coroutine m_timeScaleCoroutine;
    ZRCore::Subscription m_screenShown;
};
