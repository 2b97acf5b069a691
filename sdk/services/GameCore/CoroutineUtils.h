#pragma once
// Frame-driven waits and tweens. Each operation only builds a routine; the caller starts it on a
// behaviour of its choice with StartCoroutine, which runs its first step at once. A routine that
// its host stops (or whose host is disabled or destroyed) writes nothing more and never calls its
// finished callback; the target keeps the last value written.
//
// Step rule of the value, position and scale tweens, once per frame, the first at the start:
// while the accumulated time has not passed the duration, add the frame time (unscaled when
// unscaledTime), ease the fraction of the duration (with clamp, the fraction and the eased value
// are kept within [0, 1]) and write start + eased * (end - start). Once it has passed: position
// and scale snap to their end, then the finished callback runs. So a one-second tween at 0.25 s
// frames writes at 0.25, 0.5, 0.75, 1.0 and (clamped) 1.0 again, and finishes at the sixth step;
// without clamp the last value lies past the end. A negative duration finishes at the first step;
// a zero duration writes the end value (also at a frame time of 0, where the fraction would be
// 0/0) and finishes at the first step after some time has passed.
//
// A target is held weakly: a target destroyed while its tween runs ends the tween with the
// engine's missing-object error. Main thread only.

#include <functional>
#include <memory>
#include <variant>

#include "platform/engine/Routine.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"
#include "sdk/services/GameCore/ZREase.h"

namespace engine {
class AnimationCurve;
class Material;
class Renderer;
class SpriteRenderer;
class Transform;
namespace ui {
class CanvasGroup;
class Graphic;
}  // namespace ui
}  // namespace engine

namespace ZRGameCore {

class CoroutineUtils {
public:
    using Callback = std::function<void()>;
    using FloatCallback = std::function<void(float)>;
    using VectorCallback = std::function<void(engine::Vector3)>;
    using ColorCallback = std::function<void(engine::Color)>;

    // How a tween eases: by an ease type, or by an animation curve that must outlive the tween
    // (a missing curve eases linearly). Resolved once per tween.
    class Easing {
    public:
        Easing(ZREase::Type type = ZREase::Type::LINEAR) noexcept : m_ease(type) {}  // NOLINT: converts
        Easing(const engine::AnimationCurve* curve) noexcept : m_ease(curve) {}      // NOLINT: converts
        [[nodiscard]] ZREase::EaseFunction Resolve() const;

    private:
        std::variant<ZREase::Type, const engine::AnimationCurve*> m_ease;
    };

    CoroutineUtils() = delete;

    // Waits in scaled game time, which stands still at time scale 0; Realtime waits run on.
    [[nodiscard]] static engine::Routine Delay(float delayInSeconds, Callback finishedCallback);
    [[nodiscard]] static engine::Routine DelayRealtime(float delayInSeconds, Callback finishedCallback);
    // Calls back after that many one-frame waits; with 0 or fewer, at once.
    [[nodiscard]] static engine::Routine WaitFrames(int frames, Callback finishedCallback);
    [[nodiscard]] static engine::Routine WaitForEndOfFrame(Callback finishedCallback);

    // Moves from origin, not from where the transform stands.
    [[nodiscard]] static engine::Routine MoveTo(engine::Transform* transform, engine::Vector3 origin,
                                                engine::Vector3 target, float duration, Easing ease = {},
                                                VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                                bool clamp = true, bool unscaledTime = false);
    [[nodiscard]] static engine::Routine MoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                                     engine::Vector3 target, float duration, Easing ease = {},
                                                     VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                                     bool clamp = true, bool unscaledTime = false);
    [[nodiscard]] static engine::Routine ScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                                 engine::Vector3 endScale, float duration, Easing ease = {},
                                                 VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                                 bool clamp = true, bool unscaledTime = false);

    // Turns the world rotation to targetRot (Euler degrees) by spherical interpolation, rotationSpeed
    // being the progress per second; the first write, at progress 0, happens at the start. It
    // finishes once the progress reaches 1, so a speed of 0 never finishes. onValueChanged gets the
    // world rotation's Euler angles.
    [[nodiscard]] static engine::Routine Rotate(engine::Transform* transform, engine::Vector3 targetRot,
                                                float rotationSpeed, Easing ease = {},
                                                VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                                bool unscaledTime = false);
    // Turns from the current rotation to targetRot (Euler degrees) by normalised linear
    // interpolation, while the accumulated time is below the duration, then sets the target. So a
    // one-second turn at 0.25 s frames writes four rotations and finishes at the fifth step.
    [[nodiscard]] static engine::Routine RotateTo(engine::Transform* transform, engine::Vector3 targetRot,
                                                  float duration, Easing ease = {}, VectorCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    [[nodiscard]] static engine::Routine RotateToLocal(engine::Transform* transform, engine::Vector3 targetRot,
                                                       float duration, Easing ease = {},
                                                       VectorCallback onValueChanged = {},
                                                       Callback finishedCallback = {}, bool clamp = true,
                                                       bool unscaledTime = false);

    // The value callback is required: a tween without one ends at its start with an error.
    [[nodiscard]] static engine::Routine LerpFloat(float startValue, float endValue, float duration,
                                                   FloatCallback valueChangedCallback, Callback finishedCallback = {},
                                                   Easing ease = {}, bool clamp = true, bool unscaledTime = false);
    [[nodiscard]] static engine::Routine LerpVector(engine::Vector3 startValue, engine::Vector3 endValue,
                                                    float duration, VectorCallback valueChangedCallback,
                                                    Easing ease = {}, Callback finishedCallback = {}, bool clamp = true,
                                                    bool unscaledTime = false);
    [[nodiscard]] static engine::Routine LerpColour(engine::Color startColour, engine::Color endColour, float duration,
                                                    ColorCallback valueChangedCallback, Easing ease = {},
                                                    Callback finishedCallback = {}, bool clamp = true,
                                                    bool unscaledTime = false);
    [[nodiscard]] static engine::Routine LerpGraphicColour(engine::ui::Graphic* graphic, engine::Color startColour,
                                                           engine::Color endColour, float duration, Easing ease = {},
                                                           ColorCallback onValueChanged = {},
                                                           Callback finishedCallback = {}, bool clamp = true,
                                                           bool unscaledTime = false);
    [[nodiscard]] static engine::Routine LerpSpriteColour(engine::SpriteRenderer* sprite, engine::Color startColour,
                                                          engine::Color endColour, float duration, Easing ease = {},
                                                          ColorCallback onValueChanged = {},
                                                          Callback finishedCallback = {}, bool clamp = true,
                                                          bool unscaledTime = false);
    // The material's main colour; the tween keeps the material alive. A null material throws.
    [[nodiscard]] static engine::Routine LerpMaterialColour(std::shared_ptr<engine::Material> material,
                                                            engine::Color startColour, engine::Color endColour,
                                                            float duration, Easing ease = {},
                                                            ColorCallback onValueChanged = {},
                                                            Callback finishedCallback = {}, bool clamp = true,
                                                            bool unscaledTime = false);
    // LerpMaterialColour on the renderer's own material instance, taken now; a renderer without a
    // material throws.
    [[nodiscard]] static engine::Routine LerpRendererColour(engine::Renderer* renderer, engine::Color startColour,
                                                            engine::Color endColour, float duration, Easing ease,
                                                            ColorCallback onValueChanged = {},
                                                            Callback finishedCallback = {}, bool clamp = true,
                                                            bool unscaledTime = false);

    // The alpha of color from startAlpha to endAlpha; red, green and blue stay color's.
    [[nodiscard]] static engine::Routine LerpAlpha(engine::Color color, float startAlpha, float endAlpha,
                                                   float duration, ColorCallback valueChangedCallback, Easing ease = {},
                                                   Callback finishedCallback = {}, bool clamp = true,
                                                   bool unscaledTime = false);
    // Keeps the red, green and blue the graphic has when called; onValueChanged gets the alpha.
    [[nodiscard]] static engine::Routine LerpAlpha(engine::ui::Graphic* graphic, float startAlpha, float endAlpha,
                                                   float duration, Easing ease = {}, FloatCallback onValueChanged = {},
                                                   Callback finishedCallback = {}, bool clamp = true,
                                                   bool unscaledTime = false);
    // The material's main colour, keeping the red, green and blue it has when called.
    [[nodiscard]] static engine::Routine LerpAlpha(std::shared_ptr<engine::Material> material, float startAlpha,
                                                   float endAlpha, float duration, Easing ease = {},
                                                   FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                                   bool clamp = true, bool unscaledTime = false);
    // The colour of the renderer's own material, looked up at every step (a renderer that has lost
    // its material ends the tween with an error); red, green and blue as when called.
    [[nodiscard]] static engine::Routine LerpAlpha(engine::Renderer* renderer, float startAlpha, float endAlpha,
                                                   float duration, Easing ease = {}, FloatCallback onValueChanged = {},
                                                   Callback finishedCallback = {}, bool clamp = true,
                                                   bool unscaledTime = false);
    [[nodiscard]] static engine::Routine LerpAlpha(engine::ui::CanvasGroup* canvasGroup, float startAlpha,
                                                   float endAlpha, float duration, Easing ease = {},
                                                   FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                                   bool clamp = true, bool unscaledTime = false);
};

}  // namespace ZRGameCore
