/*
 * Static entry points that tween a number, a transform's position, scale or rotation, a colour or
 * an alpha value, and hand back the engine::Coroutine of the running tween. The class holds no
 * state and cannot be constructed, so a caller that may need to stop a tween has to keep the
 * returned handle. Most functions share one argument order: target, start, end, duration, easing,
 * per-frame callback, finishing callback, clamp, time source. The rotation functions take no start
 * value, and AutoRotate takes a speed in place of the duration and has no clamp.
 */
#pragma once
// Starts a tween without a component of the caller's to run it on: each operation builds the SDK's
// tween of the same kind and runs it on the persistent routine host, so it runs across scene loads
// and whatever becomes of the caller. The handle stops it there. A tween whose target is destroyed
// first ends with the engine's missing-object error, so callers stop it or keep the target alive.
//
// The easing is an ease type or an authored curve (which must outlive the tween); the per-frame
// rule is that of ZRGameCore::CoroutineUtils. Main thread only.

#include <memory>

#include "kit/Tweens/Tweens.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"

// The aliases are the CoroutineUtils types themselves, so a callback or easing made for that class
// can be passed here unchanged. Since a tween can outlast the object that started it, whatever a
// callback captures by pointer or reference must stay valid until the tween ends or is stopped.
class AutoExtensionsCore {
public:
    using Callback = ZRGameplay::CoroutineUtils::Callback;
    using FloatCallback = ZRGameplay::CoroutineUtils::FloatCallback;
    using VectorCallback = ZRGameplay::CoroutineUtils::VectorCallback;
    using ColorCallback = ZRGameplay::CoroutineUtils::ColorCallback;
    using Easing = ZRGameplay::CoroutineUtils::Easing;

    AutoExtensionsCore() = delete;

    // Always in scaled game time.
    static engine::Coroutine AutoLerpTo(float startValue, float endValue, float duration,
                                        FloatCallback valueChangedCallback, Callback finishedCallback = {},
                                        ZRGameplay::ZREase::Type ease = ZRGameplay::ZREase::Type::LINEAR,
                                        bool clamp = true);

    // The origin is an argument and not read from the transform by the caller's omission: to start
    // from where the object stands, pass its current position. The two trailing flags are both
    // bool, so exchanging them still compiles; to ask for unscaled time, clamp must be written out
    // first.
    static engine::Coroutine AutoMoveTo(engine::Transform* transform, engine::Vector3 origin, engine::Vector3 target,
                                        float duration, Easing ease = {}, VectorCallback onValueChanged = {},
                                        Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // The parameter list equals that of AutoMoveTo, so the compiler cannot catch a position given
    // in the wrong space.
    static engine::Coroutine AutoMoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                             engine::Vector3 target, float duration, Easing ease = {},
                                             VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                             bool clamp = true, bool unscaledTime = false);
    // A pulse takes two calls: the second, with startScale and endScale exchanged, can be started
    // from the first one's finishedCallback.
    static engine::Coroutine AutoScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                         engine::Vector3 endScale, float duration, Easing ease = {},
                                         VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                         bool clamp = true, bool unscaledTime = false);
    // rotationSpeed is the progress per second.
    static engine::Coroutine AutoRotate(engine::Transform* transform, engine::Vector3 targetRot, float rotationSpeed,
                                        Easing ease = {}, VectorCallback onValueChanged = {},
                                        Callback finishedCallback = {}, bool unscaledTime = false);
    // The third argument is a duration here but a speed in AutoRotate, and both are floats: 0.5
    // means half a second here, while there it means half the progress per second, so two seconds
    // in all. The flags differ too: a single bool after finishedCallback is clamp here and
    // unscaledTime in AutoRotate.
    static engine::Coroutine AutoRotateTo(engine::Transform* transform, engine::Vector3 targetRot, float duration,
                                          Easing ease = {}, VectorCallback onValueChanged = {},
                                          Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // Takes the same arguments as AutoRotateTo, so choosing the wrong one of the two shows only at
    // run time.
    static engine::Coroutine AutoRotateToLocal(engine::Transform* transform, engine::Vector3 targetRot, float duration,
                                               Easing ease = {}, VectorCallback onValueChanged = {},
                                               Callback finishedCallback = {}, bool clamp = true,
                                               bool unscaledTime = false);

    // The static type of the first argument picks among the four colour overloads. A bare nullptr
    // matches several of them equally well and does not compile.
    static engine::Coroutine AutoLerpColourTo(engine::ui::Graphic* graphic, engine::Color startColour,
                                              engine::Color endColour, float duration, Easing ease = {},
                                              ColorCallback onValueChanged = {}, Callback finishedCallback = {},
                                              bool clamp = true, bool unscaledTime = false);
    // The alpha functions have no overload declared for a SpriteRenderer; a sprite fade can be
    // written here with two colours that differ only in alpha.
    static engine::Coroutine AutoLerpColourTo(engine::SpriteRenderer* sprite, engine::Color startColour,
                                              engine::Color endColour, float duration, Easing ease = {},
                                              ColorCallback onValueChanged = {}, Callback finishedCallback = {},
                                              bool clamp = true, bool unscaledTime = false);
    // The material comes as a shared_ptr by value, unlike the raw pointers of the other overloads,
    // which convey no ownership. A raw Material pointer does not convert to it implicitly.
    static engine::Coroutine AutoLerpColourTo(std::shared_ptr<engine::Material> material, engine::Color startColour,
                                              engine::Color endColour, float duration, Easing ease = {},
                                              ColorCallback onValueChanged = {}, Callback finishedCallback = {},
                                              bool clamp = true, bool unscaledTime = false);
    // Callers holding a renderer use this one; those already holding the shared material use the
    // overload above.
    static engine::Coroutine AutoLerpColourTo(engine::Renderer* renderer, engine::Color startColour,
                                              engine::Color endColour, float duration, Easing ease = {},
                                              ColorCallback onValueChanged = {}, Callback finishedCallback = {},
                                              bool clamp = true, bool unscaledTime = false);

    // The per-frame callback is a FloatCallback, where the colour functions take a ColorCallback,
    // so a handler cannot simply be moved from one family to the other.
    static engine::Coroutine AutoLerpAlphaTo(engine::ui::Graphic* graphic, float startAlpha, float endAlpha,
                                             float duration, Easing ease = {}, FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // Takes shared ownership in its parameter, as the material overload of AutoLerpColourTo does.
    static engine::Coroutine AutoLerpAlphaTo(std::shared_ptr<engine::Material> material, float startAlpha,
                                             float endAlpha, float duration, Easing ease = {},
                                             FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                             bool clamp = true, bool unscaledTime = false);
    static engine::Coroutine AutoLerpAlphaTo(engine::Renderer* renderer, float startAlpha, float endAlpha,
                                             float duration, Easing ease = {}, FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // A canvas group has an alpha overload but no colour one.
    static engine::Coroutine AutoLerpAlphaTo(engine::ui::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                             float duration, Easing ease = {}, FloatCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
};
