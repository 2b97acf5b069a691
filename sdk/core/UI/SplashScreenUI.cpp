/*
 * Fades the logo along a curve while holding a loading entry, then gives the entry back and closes
 * without sound. StartSplash registers the entry and starts the coroutine, which takes one step a
 * frame.
 */
#include "sdk/core/UI/SplashScreenUI.h"

#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"

namespace ZRCore::UI {

void SplashScreenUI::StartSplash(float durationSeconds) {
    if (auto* loading = Umbrella::Loading()) {
        loading->Register(LOADING_KEY, 0.0f, true, false);
        m_isRegistered = true;
    }
    StartCoroutine(Fade(durationSeconds));
}

engine::Routine SplashScreenUI::Fade(float durationSeconds) {
    float t = 0.0f;
    // With a duration of 0 the comparison still allows one pass, at t = 0, so the curve's end is
    // shown for a frame.
    while (t <= durationSeconds) {
        // A duration of 0 shows the end of the curve rather than dividing by it.
        const float normalised = durationSeconds > 0.0f ? t / durationSeconds : 1.0f;
        if (m_logo) {
            engine::Color colour = m_logo->color();
            colour.a = engine::Mathf::Clamp01(m_curve.Evaluate(normalised));
            m_logo->SetColor(colour);
        }
        t += engine::Time::smoothDeltaTime();
        co_await engine::NextFrame{};
    }
    Unregister();
    Close(false);
}

void SplashScreenUI::Unregister() {
    // Reached from the end of the fade and again from OnDestroy; the flag lets the entry be
    // released once.
    if (!m_isRegistered) return;
    m_isRegistered = false;
    if (auto* loading = Umbrella::Loading()) loading->Unregister(LOADING_KEY);
}

void SplashScreenUI::OnDestroy() {
    // Covers a splash destroyed in the middle of its fade.
    if (!m_isQuitting) Unregister();
    PopUpBase::OnDestroy();
}

}  // namespace ZRCore::UI
