#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/PopUpBase.h"

namespace ZRCore::UI {

// The splash pop-up shown first at start-up: fades its logo along its curve, holding the game scene
// back (but not the loading screen) until the fade has ended, then closes without a sound.
class SplashScreenUI : public PopUpBase {
public:
    static constexpr const char* LOADING_KEY = "SplashScreenUI";

    // Registers with the loading manager and fades the logo over durationSeconds: the logo's alpha
    // follows the curve over the normalised time 0 to 1.
    void StartSplash(float durationSeconds);

    void SetLogo(engine::ui::Image* logo) noexcept { m_logo = logo; }
    void SetCurve(engine::AnimationCurve curve) { m_curve = std::move(curve); }

protected:
    // A splash destroyed before its fade has ended releases the loading all the same, except when
    // the application quits: a loading completed then would run the late start-up step in teardown.
    void OnDestroy() override;
    void OnApplicationQuit() override { m_isQuitting = true; }

private:
    engine::Routine Fade(float durationSeconds);
    void Unregister();

    engine::Ref<engine::ui::Image> m_logo;
    engine::AnimationCurve m_curve;
    bool m_isRegistered = false;
    bool m_isQuitting = false;
};

}  // namespace ZRCore::UI
