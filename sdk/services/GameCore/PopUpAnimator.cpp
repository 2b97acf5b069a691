/*
 * Runs a panel's fade and scale as two separate frame routines, with a third that times the end
 * report. Both plays go through Animate, which raises the flag that blocks further plays until
 * Complete lowers it. The report rests on its own wait, so it comes even when neither object is
 * set.
 */
#include "sdk/services/GameCore/PopUpAnimator.h"

#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/Mathf.h"

namespace ZRGameCore {
namespace {

using ZRGameCore::ZREase;

// Writes start + (target - start) x ease(timer / duration) every frame while the timer is below
// the duration, then the target exactly. clamp keeps the eased fraction within [0, 1].
template <typename Value>
engine::Routine Tween(std::function<void(Value)> write, Value start, Value target, float duration, ZREase::Type ease,
                      bool clamp) {
    const ZREase::EaseFunction easeFunction = ZREase::GetEase(ease);
    // A duration of 0 skips the loop, so the division never sees it and the target is written at
    // once. With 0.25 s at 0.125 s frames, the fractions written are 0 and 0.5, then the third
    // step writes the target.
    for (float timer = 0.0f; timer < duration; timer += engine::Time::deltaTime()) {
        const float eased = easeFunction(timer / duration);
        write(start + (target - start) * (clamp ? engine::Mathf::Clamp01(eased) : eased));
        co_await engine::NextFrame{};
    }
    write(target);
}

}  // namespace

void PopUpAnimator::PlayIntro(Callback onIntroCompleteCallback) {
    if (m_animating) return;
    Animate({1.0f, 1.0f, ANIM_TIME_INTRO, ZREase::Type::OUT_BACK});
    StartCoroutine(Complete(std::move(onIntroCompleteCallback), &m_introCompleteEvent));
}

void PopUpAnimator::PlayOutro(Callback onOutroCompleteCallback) {
    if (m_animating) return;
    Animate({0.0f, 0.0f, ANIM_TIME_OUTRO, ZREase::Type::IN_SINE});
    StartCoroutine(Complete(std::move(onOutroCompleteCallback), &m_outroCompleteEvent));
}

void PopUpAnimator::Start() {
    // Tweens begin from the objects' present values, so zeroing must come before PlayIntro for a
    // full intro.
    if (m_fadeObject) m_fadeObject->SetAlpha(0.0f);
    if (m_scaleObject) m_scaleObject->SetLocalScale(engine::Vector3(0.0f));
    if (m_introOnStart) PlayIntro(nullptr);
}

void PopUpAnimator::Animate(const Target& target) {
    m_animating = true;
    if (m_fadeObject) {
        // The routine holds its own reference, so a later SetFadeObject does not redirect a
        // running fade.
        std::function<void(float)> write = [group = m_fadeObject](float alpha) {
            if (group) group->SetAlpha(alpha);
        };
        StartCoroutine(
            Tween(std::move(write), m_fadeObject->alpha(), target.alpha, target.duration, ZREase::Type::LINEAR, true));
    }
    if (m_scaleObject) {
        std::function<void(engine::Vector3)> write = [object = m_scaleObject](engine::Vector3 scale) {
            if (object) object->SetLocalScale(scale);
        };
        // Unclamped, because clamping would cut off the part of OUT_BACK that rises above full
        // size.
        StartCoroutine(Tween(std::move(write), m_scaleObject->localScale(), engine::Vector3(target.scale),
                             target.duration, target.scaleEase, false));
    }
}

engine::Routine PopUpAnimator::Complete(Callback callback, ZRCore::Event<>* completeEvent) {
    co_await engine::WaitForSeconds{COMPLETE_TIME};
    // Lowered before the callback, so that the callback can start the next play. If it does, a
    // play asked by an event listener just after is ignored.
    m_animating = false;
    if (callback) callback();
    completeEvent->Invoke();
}

}  // namespace ZRGameCore
