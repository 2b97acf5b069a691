/*
 * Stores the speed and physics step found in Awake, then answers each shop event with one
 * coroutine that eases both.
 */
#include "game/cosmetics/BulletTimeController.h"

#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "kit/Tweens/Tweens.h"
#include "platform/engine/Time.h"

void BulletTimeController::Awake() {
    m_startTimeScale = engine::Time::timeScale();
    m_startFixedTimeScale = engine::Time::fixedDeltaTime();
    m_screenShown = ZRGameplay::ObjectCustomisationEvents::ObjectCustomisationScreenShown().Subscribe(
        [this](bool shown) { OnScreenShown(shown); });
}

void BulletTimeController::OnScreenShown(bool shown) {
    // Ends an easing still under way, so that two coroutines never write the speed at once.
    StopCoroutine(m_timeScaleCoroutine);
    const float target = shown ? m_timeScale : m_startTimeScale;
    const float duration = shown ? m_lerpInTime : m_lerpOutTime;
    m_timeScaleCoroutine = StartCoroutine(ZRGameplay::CoroutineUtils::LerpFloat(
        engine::Time::timeScale(), target, duration,
        [startFixed = m_startFixedTimeScale](float value) {
            engine::Time::SetTimeScale(value);
            // Scaled from the stored step, so repeated easings don't compound: 0.02 at speed 0.2
            // gives 0.004.
            engine::Time::SetFixedDeltaTime(startFixed * value);
        },
        {}, ZRGameplay::ZREase::Type::IN_OUT_SINE, true, true));
}
