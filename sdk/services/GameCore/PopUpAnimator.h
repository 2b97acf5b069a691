#pragma once
// A fade-and-scale intro and outro for a pop-up panel: the intro fades the canvas group in and
// scales the panel up to full size with an overshoot, the outro fades it out and shrinks it to
// nothing. Each reports its end through its callback, then its editor event, once the completion
// time has passed. A play asked while one runs is ignored, and its callback never called. A
// missing fade group or scale object skips that part. Main thread only.

#include <functional>

#include "sdk/services/GameCore/ZREase.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace ZRGameCore {

class PopUpAnimator : public engine::MonoBehaviour {
public:
    // Seconds of scaled game time the fade and scale take.
    static constexpr float ANIM_TIME_INTRO = 0.25f;
    static constexpr float ANIM_TIME_OUTRO = 0.2f;
    // Seconds of scaled game time after which either play reports its end.
    static constexpr float COMPLETE_TIME = 0.2f;

    using Callback = std::function<void()>;

    void PlayIntro(Callback onIntroCompleteCallback);
    void PlayOutro(Callback onOutroCompleteCallback);
    [[nodiscard]] bool IsAnimating() const noexcept { return m_animating; }

    // Editor settings and events.
    void SetScaleObject(engine::Transform* scaleObject) noexcept { m_scaleObject = scaleObject; }
    void SetFadeObject(engine::ui::CanvasGroup* fadeObject) noexcept { m_fadeObject = fadeObject; }
    void SetIntroOnStart(bool introOnStart) noexcept { m_introOnStart = introOnStart; }
    [[nodiscard]] ZRCore::Event<>& IntroCompleteEvent() noexcept { return m_introCompleteEvent; }
    [[nodiscard]] ZRCore::Event<>& OutroCompleteEvent() noexcept { return m_outroCompleteEvent; }

protected:
    void Start() override;

private:
    struct Target {
        float alpha;
        float scale;
        float duration;
        ZRGameCore::ZREase::Type scaleEase;
    };

    void Animate(const Target& target);
    engine::Routine Complete(Callback callback, ZRCore::Event<>* completeEvent);

    engine::Ref<engine::Transform> m_scaleObject;
    engine::Ref<engine::ui::CanvasGroup> m_fadeObject;
    bool m_introOnStart = false;
    ZRCore::Event<> m_introCompleteEvent;
    ZRCore::Event<> m_outroCompleteEvent;
    bool m_animating = false;
};

}  // namespace ZRGameCore
