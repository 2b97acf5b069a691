/*
 * Starts tweens of plain floats, of a transform's position, scale and rotation, and of the colour
 * or alpha of things that are drawn. Each function builds one routine with CoroutineUtils, gives
 * it to PersistentRoutines::Run and returns the resulting handle, so a caller needs no component
 * of its own to host the tween. No tween state is kept here, and starting a second tween on a
 * target does not stop an earlier one at this layer; the returned handle is the caller's only link
 * to it. Callbacks are taken by value and moved into the routine, because it can go on after the
 * caller has returned.
 */
#include "game/tweens/AutoExtensionsCore.h"

#include <utility>

#include "game/facade/PersistentRoutines.h"

using ZRGameplay::CoroutineUtils;

// Drives no object: the value reaches the game through valueChangedCallback. There is no
// unscaledTime parameter; false goes in the last place, where the other helpers pass theirs. Mind
// the argument order as well: both callbacks come before ease and clamp here, but after ease in
// the other helpers.
engine::Coroutine AutoExtensionsCore::AutoLerpTo(float startValue, float endValue, float duration,
                                                 FloatCallback valueChangedCallback, Callback finishedCallback,
                                                 ZRGameplay::ZREase::Type ease, bool clamp) {
    return PersistentRoutines::Run(CoroutineUtils::LerpFloat(startValue, endValue, duration,
                                                             std::move(valueChangedCallback),
                                                             std::move(finishedCallback), ease, clamp, false));
}

// The start is the origin argument and is not read from the transform here, so a caller that wants
// to move on from the current position has to pass that position. The transform is a plain
// pointer, and this call takes no ownership of it.
engine::Coroutine AutoExtensionsCore::AutoMoveTo(engine::Transform* transform, engine::Vector3 origin,
                                                 engine::Vector3 target, float duration, Easing ease,
                                                 VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                                 bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::MoveTo(transform, origin, target, duration, ease,
                                                          std::move(onValueChanged), std::move(finishedCallback), clamp,
                                                          unscaledTime));
}

// Takes the same parameters as AutoMoveTo but goes to MoveToLocal, so origin and target must both
// be given relative to the parent. The two signatures are identical, and the compiler cannot
// notice a world position passed by mistake.
engine::Coroutine AutoExtensionsCore::AutoMoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                                      engine::Vector3 target, float duration, Easing ease,
                                                      VectorCallback onValueChanged, Callback finishedCallback,
                                                      bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::MoveToLocal(transform, origin, target, duration, ease,
                                                               std::move(onValueChanged), std::move(finishedCallback),
                                                               clamp, unscaledTime));
}

// Both ends are explicit, so the reverse tween is the same call with startScale and endScale
// swapped.
engine::Coroutine AutoExtensionsCore::AutoScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                                  engine::Vector3 endScale, float duration, Easing ease,
                                                  VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                                  bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::ScaleTo(transform, startScale, endScale, duration, ease,
                                                           std::move(onValueChanged), std::move(finishedCallback),
                                                           clamp, unscaledTime));
}

// Paced by rotationSpeed instead of a duration, and without a clamp choice. When a turn has to end
// together with another timed tween, AutoRotateTo fits better, as it takes the duration directly.
// Both have a float in the same position, so a speed passed to the wrong one still compiles.
engine::Coroutine AutoExtensionsCore::AutoRotate(engine::Transform* transform, engine::Vector3 targetRot,
                                                 float rotationSpeed, Easing ease, VectorCallback onValueChanged,
                                                 Callback finishedCallback, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::Rotate(transform, targetRot, rotationSpeed, ease,
                                                          std::move(onValueChanged), std::move(finishedCallback),
                                                          unscaledTime));
}

// Unlike the move and scale helpers, this one has no start argument: only the target rotation and
// the duration are handed on.
engine::Coroutine AutoExtensionsCore::AutoRotateTo(engine::Transform* transform, engine::Vector3 targetRot,
                                                   float duration, Easing ease, VectorCallback onValueChanged,
                                                   Callback finishedCallback, bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::RotateTo(transform, targetRot, duration, ease,
                                                            std::move(onValueChanged), std::move(finishedCallback),
                                                            clamp, unscaledTime));
}

// The counterpart of AutoRotateTo for rotation relative to the parent. For an object under a
// turned parent the same targetRot means a different facing in each of the two, so they are not
// interchangeable.
engine::Coroutine AutoExtensionsCore::AutoRotateToLocal(engine::Transform* transform, engine::Vector3 targetRot,
                                                        float duration, Easing ease, VectorCallback onValueChanged,
                                                        Callback finishedCallback, bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::RotateToLocal(transform, targetRot, duration, ease,
                                                                 std::move(onValueChanged), std::move(finishedCallback),
                                                                 clamp, unscaledTime));
}

// The colour overloads are chosen by the static type of the first argument, and each leads to its
// own routine in CoroutineUtils. A bare nullptr fits several of them equally well and does not
// compile; a typed pointer is needed.
engine::Coroutine AutoExtensionsCore::AutoLerpColourTo(engine::ui::Graphic* graphic, engine::Color startColour,
                                                       engine::Color endColour, float duration, Easing ease,
                                                       ColorCallback onValueChanged, Callback finishedCallback,
                                                       bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::LerpGraphicColour(graphic, startColour, endColour, duration, ease,
                                                                     std::move(onValueChanged),
                                                                     std::move(finishedCallback), clamp, unscaledTime));
}

engine::Coroutine AutoExtensionsCore::AutoLerpColourTo(engine::SpriteRenderer* sprite, engine::Color startColour,
                                                       engine::Color endColour, float duration, Easing ease,
                                                       ColorCallback onValueChanged, Callback finishedCallback,
                                                       bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::LerpSpriteColour(sprite, startColour, endColour, duration, ease,
                                                                    std::move(onValueChanged),
                                                                    std::move(finishedCallback), clamp, unscaledTime));
}

// The material comes as a shared_ptr, unlike the raw pointers of the other colour overloads. It is
// moved into the call, so the parameter is empty afterwards and must not be read after that point.
engine::Coroutine AutoExtensionsCore::AutoLerpColourTo(std::shared_ptr<engine::Material> material,
                                                       engine::Color startColour, engine::Color endColour,
                                                       float duration, Easing ease, ColorCallback onValueChanged,
                                                       Callback finishedCallback, bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::LerpMaterialColour(
        std::move(material), startColour, endColour, duration, ease, std::move(onValueChanged),
        std::move(finishedCallback), clamp, unscaledTime));
}

// Takes the renderer itself and not one of its materials; a caller that already holds the material
// can use the overload above.
engine::Coroutine AutoExtensionsCore::AutoLerpColourTo(engine::Renderer* renderer, engine::Color startColour,
                                                       engine::Color endColour, float duration, Easing ease,
                                                       ColorCallback onValueChanged, Callback finishedCallback,
                                                       bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(
        CoroutineUtils::LerpRendererColour(renderer, startColour, endColour, duration, ease, std::move(onValueChanged),
                                           std::move(finishedCallback), clamp, unscaledTime));
}

// Takes two floats where the colour version takes two colours, so the caller does not have to know
// the graphic's current colour to fade it. The value callback is a FloatCallback here, not a
// ColorCallback.
engine::Coroutine AutoExtensionsCore::AutoLerpAlphaTo(engine::ui::Graphic* graphic, float startAlpha, float endAlpha,
                                                      float duration, Easing ease, FloatCallback onValueChanged,
                                                      Callback finishedCallback, bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::LerpAlpha(graphic, startAlpha, endAlpha, duration, ease,
                                                             std::move(onValueChanged), std::move(finishedCallback),
                                                             clamp, unscaledTime));
}

// The alpha versions all go to LerpAlpha, which is itself overloaded by target, so the type of the
// first argument selects the routine twice: once here and once in CoroutineUtils.
engine::Coroutine AutoExtensionsCore::AutoLerpAlphaTo(std::shared_ptr<engine::Material> material, float startAlpha,
                                                      float endAlpha, float duration, Easing ease,
                                                      FloatCallback onValueChanged, Callback finishedCallback,
                                                      bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::LerpAlpha(std::move(material), startAlpha, endAlpha, duration, ease,
                                                             std::move(onValueChanged), std::move(finishedCallback),
                                                             clamp, unscaledTime));
}

engine::Coroutine AutoExtensionsCore::AutoLerpAlphaTo(engine::Renderer* renderer, float startAlpha, float endAlpha,
                                                      float duration, Easing ease, FloatCallback onValueChanged,
                                                      Callback finishedCallback, bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::LerpAlpha(renderer, startAlpha, endAlpha, duration, ease,
                                                             std::move(onValueChanged), std::move(finishedCallback),
                                                             clamp, unscaledTime));
}

// A canvas group has an alpha but no colour, so this target has no AutoLerpColourTo counterpart.
// It fades a whole group of UI elements with one tween, where the Graphic overload needs one call
// for each element.
engine::Coroutine AutoExtensionsCore::AutoLerpAlphaTo(engine::ui::CanvasGroup* canvasGroup, float startAlpha,
                                                      float endAlpha, float duration, Easing ease,
                                                      FloatCallback onValueChanged, Callback finishedCallback,
                                                      bool clamp, bool unscaledTime) {
    return PersistentRoutines::Run(CoroutineUtils::LerpAlpha(canvasGroup, startAlpha, endAlpha, duration, ease,
                                                             std::move(onValueChanged), std::move(finishedCallback),
                                                             clamp, unscaledTime));
}
