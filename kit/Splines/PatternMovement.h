#pragma once
// One timed movement of a transform: a delay, a change of local rotation (Euler degrees), scale or
// position from a start value to an end value, or a run along a spline, each shaped by an
// animation curve. A pass lasts the duration; further passes (loops) follow, each the other way
// round with ping-pong, and what a pass overshoots its end by is carried into the next pass and
// handed to the callback when the movement ends. The initial time is a phase: each pass starts
// that far in and wraps round to end where it began.
//
// A movement plays when told to (Play, PlayBackwards) or by itself when it starts; one on an
// object with a Pattern leaves the playing to the pattern. While it plays it advances every frame
// by the frame time times its speed. Main thread only.

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "kit/Splines/DirectionVector.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {
class Transform;
}

namespace ZRGameplay {

class Spline;

class PatternMovement : public engine::MonoBehaviour {
public:
    using DirectionVector = ZRGameplay::DirectionVector;
    enum class TYPE { DELAY = 0, ROTATION = 1, SCALE = 2, POSITION = 3, SPLINE = 4 };
    // Told the time by which the last pass overshot its end.
    using Callback = std::function<void(float overshoot)>;

    // A time offset or speed that is not a finite number, or a negative speed, is logged and the
    // call refused.
    void Play(Callback callback, float timeOffset, float speedMultiplier);
    void PlayBackwards(Callback callback, float timeOffset, float speedMultiplier);
    // Ends the run without its callback and rewinds; with reset the transform returns to the start.
    void Stop(bool reset);
    // Ends the run where it is; a later Play starts the pass again.
    void Pause() noexcept { m_active = false; }

    // The transform to move instead of this object's own; null moves its own again.
    void SetMovementTarget(engine::Transform* trans);
    // Further passes after the first; a negative count never runs out.
    void SetLoops(int loops) noexcept { m_loops = loops; }
    void SetPositionInitial(const engine::Vector3& pos) noexcept { m_initial = pos; }
    void SetPositionEnd(const engine::Vector3& pos) noexcept { m_end = pos; }
    void ApplyOffset(const engine::Vector3& offset) noexcept;
    void SetEditorValues(const engine::Color& direction) noexcept { m_directionColour = direction; }

    // Authoring captures from the moved transform: local rotation as Euler degrees in [0, 360),
    // local scale.
    void GrabRotationInitial();
    void GrabRotationEnd();
    void GrabScaleInitial();
    void GrabScaleEnd();

    // Authoring. Times are seconds; a negative or non-finite one is logged and refused.
    void SetPatternType(TYPE type) noexcept { m_type = type; }
    void SetDuration(float seconds);
    void SetInitialTime(float seconds);
    void SetTimeOffset(float seconds);
    void SetCurve(engine::AnimationCurve curve) { m_curve = std::move(curve); }
    void SetPingPong(bool pingpong) noexcept { m_pingpong = pingpong; }
    void SetReversed(bool reversed) noexcept { m_reversed = reversed; }
    void SetPlayAtStart(bool playAtStart) noexcept { m_playAtStart = playAtStart; }
    void SetSpline(Spline* spline);

    [[nodiscard]] int Loops() const noexcept { return m_loops; }
    [[nodiscard]] TYPE PatternType() const noexcept { return m_type; }
    [[nodiscard]] TYPE GetPatternType() const noexcept { return m_type; }
    [[nodiscard]] bool PlayAtStart() const noexcept { return m_playAtStart; }
    [[nodiscard]] float Duration() const noexcept { return m_duration; }
    [[nodiscard]] const engine::Vector3& Initial() const noexcept { return m_initial; }
    [[nodiscard]] const engine::Vector3& GetStart() const noexcept { return m_initial; }
    [[nodiscard]] const engine::Vector3& End() const noexcept { return m_end; }
    [[nodiscard]] const engine::Vector3& GetEnd() const noexcept { return m_end; }
    [[nodiscard]] DirectionVector RotationDirectionVector() const noexcept { return m_rotationDirectionVector; }
    void SetRotationDirectionVector(DirectionVector direction) noexcept { m_rotationDirectionVector = direction; }
    [[nodiscard]] bool Orientate() const noexcept { return m_orientateToSplineDirection; }
    void SetOrientate(bool orientate) noexcept { m_orientateToSplineDirection = orientate; }
    [[nodiscard]] const engine::Color& GetSplineDirectionColour() const noexcept { return m_directionColour; }

    // The spline's world point and unit world direction at t; zero without a spline (the direction
    // also where the spline does not turn).
    [[nodiscard]] engine::Vector3 GetSplinePoint(float t) const;
    [[nodiscard]] engine::Vector3 GetSplineDirection(float t) const;
    // The spline's curve count; 0 without a spline.
    [[nodiscard]] int GetSplineCount() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Begin(Callback callback, float timeOffset, float speedMultiplier, bool reversed);
    void Advance(float deltaTime);
    // The ratio of the pass (before shaping) at that time into it.
    [[nodiscard]] float PassRatio(float passTime) const noexcept;
    // Places the moved transform at the ratio of the pass.
    void ApplyRatio(float ratio);
    void ApplyValue(engine::Transform& moved, const engine::Vector3& value) const;
    void FollowSpline(engine::Transform& moved, float t) const;
    [[nodiscard]] engine::Transform* MovedTransform() const;
    [[nodiscard]] bool AcceptsTime(std::string_view what, float seconds) const;

    TYPE m_type = TYPE::DELAY;
    engine::Vector3 m_initial{0.0f};
    engine::Vector3 m_end{1.0f};
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 0.0f;
    int m_loops = 0;
    engine::AnimationCurve m_curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_initialTime = 0.0f;
    float m_timeOffset = 0.0f;
    bool m_playAtStart = false;
    engine::Ref<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    engine::Color m_directionColour{0.0f, 1.0f, 0.0f, 1.0f};

    float m_timer = 0.0f;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    Callback m_callback;
    float m_speedMultiplier = 1.0f;
    // Unset: this object's own transform. Set: that transform, and nothing once it is destroyed.
    std::optional<engine::Ref<engine::Transform>> m_movementTransform;
};

}  // namespace ZRGameplay
