/*
 * Builds the coroutines that move, turn, scale, tint and fade targets over time, and plain waits
 * that end in a callback. The public tween functions resolve the easing and wrap the target in a
 * small write lambda; moves, scales, colours and fades then share the one Tween loop, while
 * rotations have loops of their own. Functions that only forward do their lookups at the call,
 * whereas a coroutine's body does its work as it is run. Targets travel as Ref or shared_ptr
 * copies inside the lambdas, because the wrapping function has returned long before the tween
 * ends.
 */
#include "sdk/services/GameCore/CoroutineUtils.h"

#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"

namespace ZRGameCore {
namespace {
using engine::Color;
using engine::Material;
using engine::Mathf;
using engine::Quaternion;
using engine::QuaternionMath;
using engine::Ref;
using engine::Routine;
using engine::Transform;
using engine::Vector3;
using Callback = CoroutineUtils::Callback;
using EaseFunction = ZREase::EaseFunction;

// Unscaled time keeps a tween going while the game's time scale is 0; on scaled time the delta is
// then 0 and the tween holds still.
[[nodiscard]] float FrameDelta(bool unscaledTime) noexcept {
    return unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

// A zero-length tween is at its end, rather than at 0/0 (a frame time of 0) or an infinite
// fraction (which an unclamped tween would write).
[[nodiscard]] float Fraction(float elapsed, float duration) noexcept {
    // Example: 0.5 s of 2 s gives 0.25, and 2.5 s of 2 s gives 1.25; limiting the result is left
    // to the caller.
    return duration > 0.0f ? elapsed / duration : 1.0f;
}

// The engine's normalised linear interpolation, without limiting t.
[[nodiscard]] Quaternion NlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) noexcept {
    // A quaternion and its negative are the same rotation, so a negative dot product means the
    // other sign is nearer. Without the flip the blend would turn the long way round.
    const Quaternion target = QuaternionMath::Dot(from, to) < 0.0f ? -to : to;
    // A straight blend of two unit quaternions falls short of unit length in between, for example
    // about 0.71 halfway when their dot product is 0, so it is scaled back.
    return QuaternionMath::Normalize(from + (target - from) * t);
}

// The step rule shared by the value, position and scale tweens; onEnd runs once the accumulated
// time has passed the duration.
template <typename V>
Routine Tween(V start, V end, float duration, EaseFunction function, std::function<void(V)> write, Callback onEnd,
              bool clamp, bool unscaledTime) {
    // Checked in the coroutine's body, on behalf of LerpFloat, LerpVector and LerpColour, which
    // pass their callback straight through.
    if (!write) throw ZRCore::ArgumentNullException("A tween needs a value callback.");
    float delta = 0.0f;
    // With <=, a duration of 0 still gives a pass, written at t = 1, while a negative one gives
    // only onEnd. Example: duration 1 with frames of 0.4 s writes at 0.4, 0.8 and 1.2, and onEnd
    // follows one frame after the last write.
    while (delta <= duration) {
        // Time is added before the write, so the first value is already one frame along rather
        // than exactly at the start.
        delta += FrameDelta(unscaledTime);
        float t = Fraction(delta, duration);
        // Clamping t turns the last step's 1.2 into 1; clamping the eased value below also cuts
        // off eases that swing outside 0 to 1. An unclamped tween keeps both.
        if (clamp) t = Mathf::Clamp01(t);
        float eased = function(t);
        if (clamp) eased = Mathf::Clamp01(eased);
        // Example: from 10 to 20 at eased 0.25 this writes 10 + 10 * 0.25 = 12.5.
        write(start + (end - start) * eased);
        co_await engine::NextFrame{};
    }
    if (onEnd) onEnd();
}

// Writes each value to the target, then reports it.
template <typename V, typename Write>
[[nodiscard]] std::function<void(V)> WriteThenReport(Write write, std::function<void(V)> onValueChanged) {
    // Both callables are moved into the lambda, which outlives this call as part of the tween. The
    // target is written first, so a listener that reads it sees the new value.
    return [write = std::move(write), onValueChanged = std::move(onValueChanged)](V value) {
        write(value);
        if (onValueChanged) onValueChanged(value);
    };
}

// Snaps the target to its end value, then finishes.
template <typename V, typename Write>
[[nodiscard]] Callback SnapThenFinish(Write write, V end, Callback finishedCallback) {
    // Gives the exact end even when the last eased value missed it, as an unclamped step at t =
    // 1.2 can. The snap itself is not reported through onValueChanged.
    return [write = std::move(write), end, finishedCallback = std::move(finishedCallback)] {
        write(end);
        if (finishedCallback) finishedCallback();
    };
}

Routine MoveToInternal(bool isLocal, Ref<Transform> transform, Vector3 origin, Vector3 target, float duration,
                       EaseFunction function, CoroutineUtils::VectorCallback onValueChanged, Callback finishedCallback,
                       bool clamp, bool unscaledTime) {
    // Captured by value: this is a plain function, so its parameters are gone once it returns the
    // tween that still holds the lambda.
    const auto place = [transform, isLocal](Vector3 position) {
        if (isLocal)
            transform->SetLocalPosition(position);
        else
            transform->SetPosition(position);
    };
    // One lambda serves both the steps and the final snap, so they write in the same space, world
    // or local.
    return Tween<Vector3>(origin, target, duration, std::move(function),
                          WriteThenReport<Vector3>(place, std::move(onValueChanged)),
                          SnapThenFinish(place, target, std::move(finishedCallback)), clamp, unscaledTime);
}

Routine RotateToInternal(bool isLocal, Ref<Transform> transform, Vector3 targetRot, float duration,
                         EaseFunction function, CoroutineUtils::VectorCallback onValueChanged,
                         Callback finishedCallback, bool clamp, bool unscaledTime) {
    // Unlike in MoveToInternal, transform can be captured by reference, because this function is
    // itself a coroutine and its frame keeps the parameter alive.
    const auto place = [&transform, isLocal](const Quaternion& rotation) {
        if (isLocal)
            transform->SetLocalRotation(rotation);
        else
            transform->SetRotation(rotation);
    };
    // The start is read from the transform rather than given by the caller. Both ends are kept as
    // rotations, so a whole extra turn in targetRot is lost: the transform ends in the same place
    // without spinning through it.
    const Quaternion startRotation = isLocal ? transform->localRotation() : transform->rotation();
    const Quaternion endRotation = QuaternionMath::Euler(targetRot);
    float time = 0.0f;
    // The strict < sends a duration of 0 or less straight to the final placing, so the division
    // below always has a positive duration.
    while (time < duration) {
        time += FrameDelta(unscaledTime);
        // Here clamp limits only the eased result: with a duration of 1 and frames of 0.4 s, the
        // last step passes 1.2 to the ease.
        const float eased = function(time / duration);
        const Quaternion rotation = NlerpUnclamped(startRotation, endRotation, clamp ? Mathf::Clamp01(eased) : eased);
        place(rotation);
        // The angles are worked out from the blended rotation and may differ in numbers from
        // targetRot, since several sets of angles describe one rotation.
        if (onValueChanged) onValueChanged(QuaternionMath::EulerAngles(rotation));
        co_await engine::NextFrame{};
    }
    // Written exactly, since the last blend may have stopped beside the target; this write is not
    // reported.
    place(endRotation);
    if (finishedCallback) finishedCallback();
}

// Turns in world space at a rate instead of over a duration: progress grows by rotationSpeed per
// second, so a speed of 2 takes about 0.5 s and a speed of 0.5 about 2 s. The speed must be
// positive for progress to reach 1 and the routine to end.
Routine RotateInternal(Ref<Transform> transform, Vector3 targetRot, float rotationSpeed, EaseFunction function,
                       CoroutineUtils::VectorCallback onValueChanged, Callback finishedCallback, bool unscaledTime) {
    const Quaternion oldRotation = transform->rotation();
    const Quaternion newRotation = QuaternionMath::Euler(targetRot);
    // The first write, at progress 0, happens at the start.
    float progress = 0.0f;
    while (progress < 1.0f) {
        transform->SetRotation(QuaternionMath::Slerp(oldRotation, newRotation, function(progress)));
        // Read back from the transform after the write, so the listener gets the angles the
        // transform itself reports.
        if (onValueChanged) onValueChanged(transform->eulerAngles());
        co_await engine::NextFrame{};
        // Added after the wait, so the ease is given progress below 1 only; the step that reaches
        // or passes 1 is replaced by the exact write after the loop.
        progress += FrameDelta(unscaledTime) * rotationSpeed;
    }
    transform->SetRotation(newRotation);
    if (finishedCallback) finishedCallback();
}
// A colour tween that writes each colour to its target, then reports it.
template <typename Write>
Routine LerpTargetColour(Write write, Color startColour, Color endColour, float duration, CoroutineUtils::Easing ease,
                         CoroutineUtils::ColorCallback onValueChanged, Callback finishedCallback, bool clamp,
                         bool unscaledTime) {
    // No snap follows, unlike in the moves: the final colour is the last eased write. Clamped,
    // that is endColour if the ease gives 1 at 1; unclamped, a linear ease at t = 1.2 takes a
    // channel going from 0 to 1 up to 1.2.
    return CoroutineUtils::LerpColour(startColour, endColour, duration,
                                      WriteThenReport<Color>(std::move(write), std::move(onValueChanged)), ease,
                                      std::move(finishedCallback), clamp, unscaledTime);
}

// An alpha tween of a target from its colour at the call: each colour is written to the target,
// then its alpha reported.
template <typename Write>
Routine LerpTargetAlpha(Color colour, Write write, float startAlpha, float endAlpha, float duration,
                        CoroutineUtils::Easing ease, CoroutineUtils::FloatCallback onValueChanged,
                        Callback finishedCallback, bool clamp, bool unscaledTime) {
    auto paint = [write = std::move(write), onValueChanged = std::move(onValueChanged)](Color value) {
        write(value);
        if (onValueChanged) onValueChanged(value.a);
    };
    // Only the r, g and b of colour matter here; its own alpha gives way to startAlpha and
    // endAlpha.
    return CoroutineUtils::LerpAlpha(colour, startAlpha, endAlpha, duration, std::move(paint), ease,
                                     std::move(finishedCallback), clamp, unscaledTime);
}

[[nodiscard]] std::shared_ptr<Material> RequireMaterial(std::shared_ptr<Material> material) {
    // The callers are plain functions, so a missing material throws at the call, before there is a
    // routine to run.
    if (!material) throw ZRCore::ArgumentNullException("A material tween needs a material.");
    return material;
}

// The renderer's own material instance.
[[nodiscard]] std::shared_ptr<Material> MaterialOf(const Ref<engine::Renderer>& renderer) {
    std::shared_ptr<Material> material = renderer->material();
    if (!material) throw ZRCore::InvalidOperationException("'" + renderer->name() + "' has no material to tween.");
    return material;
}
}  // namespace

ZREase::EaseFunction CoroutineUtils::Easing::Resolve() const {
    // The type of the alternative held in m_ease decides which GetEase call is made.
    return std::visit([](auto ease) { return ZREase::GetEase(ease); }, m_ease);
}

Routine CoroutineUtils::Delay(float delayInSeconds, Callback finishedCallback) {
    // Counts game time, so it stands still while the time scale is 0; DelayRealtime does not.
    co_await engine::WaitForSeconds{delayInSeconds};
    if (finishedCallback) finishedCallback();
}

Routine CoroutineUtils::DelayRealtime(float delayInSeconds, Callback finishedCallback) {
    co_await engine::WaitForSecondsRealtime{delayInSeconds};
    if (finishedCallback) finishedCallback();
}

Routine CoroutineUtils::WaitFrames(int frames, Callback finishedCallback) {
    // A count of 0 or less awaits nothing and the callback runs at once; a count of 3 runs it
    // after three frames.
    for (int t = 0; t < frames; ++t) co_await engine::NextFrame{};
    if (finishedCallback) finishedCallback();
}

Routine CoroutineUtils::WaitForEndOfFrame(Callback finishedCallback) {
    co_await engine::WaitForEndOfFrame{};
    if (finishedCallback) finishedCallback();
}

Routine CoroutineUtils::MoveTo(Transform* transform, Vector3 origin, Vector3 target, float duration, Easing ease,
                               VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                               bool unscaledTime) {
    // The origin is the caller's, so the first step takes the transform close to it wherever it
    // stood before.
    return MoveToInternal(false, transform, origin, target, duration, ease.Resolve(), std::move(onValueChanged),
                          std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::MoveToLocal(Transform* transform, Vector3 origin, Vector3 target, float duration, Easing ease,
                                    VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                    bool unscaledTime) {
    // Both points are relative to the transform's parent.
    return MoveToInternal(true, transform, origin, target, duration, ease.Resolve(), std::move(onValueChanged),
                          std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::ScaleTo(Transform* transform, Vector3 startScale, Vector3 endScale, float duration, Easing ease,
                                VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                bool unscaledTime) {
    // The same lambda sets the end scale exactly when the tween finishes, as the moves do for
    // position.
    const auto scale = [target = Ref<Transform>(transform)](Vector3 value) { target->SetLocalScale(value); };
    return Tween<Vector3>(startScale, endScale, duration, ease.Resolve(),
                          WriteThenReport<Vector3>(scale, std::move(onValueChanged)),
                          SnapThenFinish(scale, endScale, std::move(finishedCallback)), clamp, unscaledTime);
}

Routine CoroutineUtils::Rotate(Transform* transform, Vector3 targetRot, float rotationSpeed, Easing ease,
                               VectorCallback onValueChanged, Callback finishedCallback, bool unscaledTime) {
    // There is no clamp to pass on, since the loop itself keeps progress below 1; an ease that
    // overshoots reaches Slerp as it is.
    return RotateInternal(transform, targetRot, rotationSpeed, ease.Resolve(), std::move(onValueChanged),
                          std::move(finishedCallback), unscaledTime);
}

Routine CoroutineUtils::RotateTo(Transform* transform, Vector3 targetRot, float duration, Easing ease,
                                 VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                 bool unscaledTime) {
    return RotateToInternal(false, transform, targetRot, duration, ease.Resolve(), std::move(onValueChanged),
                            std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::RotateToLocal(Transform* transform, Vector3 targetRot, float duration, Easing ease,
                                      VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                      bool unscaledTime) {
    // The start is read from the local rotation, and the writes go there too, so targetRot is
    // relative to the parent.
    return RotateToInternal(true, transform, targetRot, duration, ease.Resolve(), std::move(onValueChanged),
                            std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpFloat(float startValue, float endValue, float duration, FloatCallback valueChangedCallback,
                                  Callback finishedCallback, Easing ease, bool clamp, bool unscaledTime) {
    // The value callback is the only output, so it must not be empty. No snap follows either: the
    // caller's last value is the last eased one, so a step that must land on endValue belongs in
    // finishedCallback.
    return Tween<float>(startValue, endValue, duration, ease.Resolve(), std::move(valueChangedCallback),
                        std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpVector(Vector3 startValue, Vector3 endValue, float duration,
                                   VectorCallback valueChangedCallback, Easing ease, Callback finishedCallback,
                                   bool clamp, bool unscaledTime) {
    // The finished callback comes after the ease here, but before it in LerpFloat.
    return Tween<Vector3>(startValue, endValue, duration, ease.Resolve(), std::move(valueChangedCallback),
                          std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpColour(Color startColour, Color endColour, float duration,
                                   ColorCallback valueChangedCallback, Easing ease, Callback finishedCallback,
                                   bool clamp, bool unscaledTime) {
    // Alpha is blended along with the three colour channels.
    return Tween<Color>(startColour, endColour, duration, ease.Resolve(), std::move(valueChangedCallback),
                        std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpGraphicColour(engine::ui::Graphic* graphic, Color startColour, Color endColour,
                                          float duration, Easing ease, ColorCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime) {
    // The graphic's current colour is not read; the first step replaces it with one near
    // startColour.
    const auto paint = [target = Ref<engine::ui::Graphic>(graphic)](Color colour) { target->SetColor(colour); };
    return LerpTargetColour(paint, startColour, endColour, duration, ease, std::move(onValueChanged),
                            std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpSpriteColour(engine::SpriteRenderer* sprite, Color startColour, Color endColour,
                                         float duration, Easing ease, ColorCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime) {
    const auto paint = [target = Ref<engine::SpriteRenderer>(sprite)](Color colour) { target->SetColor(colour); };
    return LerpTargetColour(paint, startColour, endColour, duration, ease, std::move(onValueChanged),
                            std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpMaterialColour(std::shared_ptr<Material> material, Color startColour, Color endColour,
                                           float duration, Easing ease, ColorCallback onValueChanged,
                                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    // The lambda shares ownership of the material, which keeps it alive for as long as the tween
    // holds the lambda.
    const auto paint = [target = RequireMaterial(std::move(material))](Color colour) { target->SetColor(colour); };
    return LerpTargetColour(paint, startColour, endColour, duration, ease, std::move(onValueChanged),
                            std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpRendererColour(engine::Renderer* renderer, Color startColour, Color endColour,
                                           float duration, Easing ease, ColorCallback onValueChanged,
                                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    // The material is looked up once, at the call; if the renderer is given another one later, the
    // tween stays with the first.
    return LerpMaterialColour(MaterialOf(renderer), startColour, endColour, duration, ease, std::move(onValueChanged),
                              std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpAlpha(Color color, float startAlpha, float endAlpha, float duration,
                                  ColorCallback valueChangedCallback, Easing ease, Callback finishedCallback,
                                  bool clamp, bool unscaledTime) {
    // Both ends have the same r, g and b, so their difference is 0 and only alpha moves. Example:
    // (0.2, 0.4, 0.6) fading from 1 to 0 gives (0.2, 0.4, 0.6, 0.5) at eased 0.5.
    return LerpColour(Color(color.r, color.g, color.b, startAlpha), Color(color.r, color.g, color.b, endAlpha),
                      duration, std::move(valueChangedCallback), ease, std::move(finishedCallback), clamp,
                      unscaledTime);
}

Routine CoroutineUtils::LerpAlpha(engine::ui::Graphic* graphic, float startAlpha, float endAlpha, float duration,
                                  Easing ease, FloatCallback onValueChanged, Callback finishedCallback, bool clamp,
                                  bool unscaledTime) {
    const Ref<engine::ui::Graphic> target(graphic);
    const auto paint = [target](Color colour) { target->SetColor(colour); };
    // The colour is read once, at the call, and every step writes its r, g and b back, so a change
    // made to them during the fade is overwritten.
    return LerpTargetAlpha(target->color(), paint, startAlpha, endAlpha, duration, ease, std::move(onValueChanged),
                           std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpAlpha(std::shared_ptr<Material> material, float startAlpha, float endAlpha, float duration,
                                  Easing ease, FloatCallback onValueChanged, Callback finishedCallback, bool clamp,
                                  bool unscaledTime) {
    std::shared_ptr<Material> target = RequireMaterial(std::move(material));
    // Read before the next line moves target into the lambda, which leaves this local pointer
    // empty.
    const Color colour = target->color();
    const auto paint = [target = std::move(target)](Color value) { target->SetColor(value); };
    return LerpTargetAlpha(colour, paint, startAlpha, endAlpha, duration, ease, std::move(onValueChanged),
                           std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpAlpha(engine::Renderer* renderer, float startAlpha, float endAlpha, float duration,
                                  Easing ease, FloatCallback onValueChanged, Callback finishedCallback, bool clamp,
                                  bool unscaledTime) {
    const Ref<engine::Renderer> target(renderer);
    // The material is looked up again for each write, so the fade follows a renderer whose
    // material is replaced midway, with the r, g and b read at the call. If the renderer has none
    // by then, the step throws.
    const auto paint = [target](Color colour) { MaterialOf(target)->SetColor(colour); };
    return LerpTargetAlpha(MaterialOf(target)->color(), paint, startAlpha, endAlpha, duration, ease,
                           std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

Routine CoroutineUtils::LerpAlpha(engine::ui::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                  float duration, Easing ease, FloatCallback onValueChanged, Callback finishedCallback,
                                  bool clamp, bool unscaledTime) {
    // The group has an alpha of its own, so the fade runs on plain floats and no colour is read or
    // written.
    const auto fade = [target = Ref<engine::ui::CanvasGroup>(canvasGroup)](float alpha) { target->SetAlpha(alpha); };
    // The finished callback is passed without a snap, so the group keeps the alpha of the last
    // eased step.
    return Tween<float>(startAlpha, endAlpha, duration, ease.Resolve(),
                        WriteThenReport<float>(fade, std::move(onValueChanged)), std::move(finishedCallback), clamp,
                        unscaledTime);
}

}  // namespace ZRGameCore
