/*
 * Runs one timer through a pass and turns it into a pose each frame. Begin loads the state of the
 * run, Update calls Advance, and Advance moves m_timer, converts it to a ratio with PassRatio and
 * places the transform with ApplyRatio; then, at the end of a pass, it starts the next one or ends
 * the run and calls the callback. The loop count and direction are copied when a run begins, so
 * changing their settings affects the next run, while duration, initial time, curve and end values
 * are read live.
 */
#include "kit/Splines/PatternMovement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/Splines/Pattern.h"
#include "kit/Splines/Spline.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"

namespace ZRGameplay {
using engine::Vector3;

void PatternMovement::Play(Callback callback, float timeOffset, float speedMultiplier) {
    Begin(std::move(callback), timeOffset, speedMultiplier, m_reversed);
}

void PatternMovement::PlayBackwards(Callback callback, float timeOffset, float speedMultiplier) {
    // Backwards is relative to m_reversed: a movement already set to reversed runs from m_initial
    // to m_end here.
    Begin(std::move(callback), timeOffset, speedMultiplier, !m_reversed);
}

void PatternMovement::Begin(Callback callback, float timeOffset, float speedMultiplier, bool reversed) {
    // Checked before any state changes, so a refused call leaves a run in progress as it was.
    if (!std::isfinite(timeOffset) || !std::isfinite(speedMultiplier) || speedMultiplier < 0.0f) {
        engine::Debug::LogError("PatternMovement on '" + name() + "': cannot play with time offset " +
                                std::to_string(timeOffset) + " and speed " + std::to_string(speedMultiplier));
        return;
    }
    // The run still starts, so that its callback comes and a waiting pattern can go on.
    if (m_type == TYPE::SPLINE && !m_spline)
        engine::Debug::LogError("PatternMovement on '" + name() + "' runs along no spline: it keeps time only.");
    m_callback = std::move(callback);
    m_active = true;
    m_internalReversed = reversed;
    m_currentLoops = m_loops;
    m_timer = m_initialTime + timeOffset;
    m_speedMultiplier = speedMultiplier;
}

void PatternMovement::Stop(bool reset) {
    m_active = false;
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
    if (!reset || m_type == TYPE::DELAY) return;
    engine::Transform* moved = MovedTransform();
    if (!moved) return;
    if (m_type != TYPE::SPLINE) return ApplyValue(*moved, m_initial);
    if (m_spline) moved->SetPosition(m_spline->GetPoint(0.0f));
    // Identity replaces whatever local rotation the transform had before the run.
    moved->SetLocalRotation(engine::QuaternionMath::Identity());
}

void PatternMovement::SetMovementTarget(engine::Transform* trans) {
    if (trans)
        m_movementTransform = engine::Ref<engine::Transform>(trans);
    else
        m_movementTransform.reset();
}

void PatternMovement::ApplyOffset(const Vector3& offset) noexcept {
    m_initial += offset;
    m_end += offset;
}

void PatternMovement::GrabRotationInitial() {
    if (const engine::Transform* moved = MovedTransform()) m_initial = moved->localEulerAngles();
}
void PatternMovement::GrabRotationEnd() {
    if (const engine::Transform* moved = MovedTransform()) m_end = moved->localEulerAngles();
}
void PatternMovement::GrabScaleInitial() {
    if (const engine::Transform* moved = MovedTransform()) m_initial = moved->localScale();
}
void PatternMovement::GrabScaleEnd() {
    if (const engine::Transform* moved = MovedTransform()) m_end = moved->localScale();
}

void PatternMovement::SetDuration(float seconds) {
    if (AcceptsTime("duration", seconds)) m_duration = seconds;
}
void PatternMovement::SetInitialTime(float seconds) {
    if (AcceptsTime("initial time", seconds)) m_initialTime = seconds;
}
void PatternMovement::SetTimeOffset(float seconds) {
    if (AcceptsTime("time offset", seconds)) m_timeOffset = seconds;
}

Vector3 PatternMovement::GetSplinePoint(float t) const {
    return m_spline ? m_spline->GetPoint(t) : engine::VectorMath::Zero();
}

Vector3 PatternMovement::GetSplineDirection(float t) const {
    return m_spline ? engine::VectorMath::Normalize(m_spline->GetVelocity(t)) : engine::VectorMath::Zero();
}

int PatternMovement::GetSplineCount() const { return m_spline ? m_spline->CurveCount() : 0; }

void PatternMovement::SetSpline(Spline* spline) { m_spline = spline; }

void PatternMovement::Awake() {
    if (!GetComponent<Pattern>()) return;
    // The pattern waits for the callback, which comes only after the last pass, so a negative loop
    // count would hold it up for ever. Awake runs ahead of Start, so clearing m_playAtStart here
    // also keeps the movement from playing by itself.
    m_playAtStart = false;
    m_loops = 0;
    m_timeOffset = 0.0f;
    m_pingpong = false;
}

void PatternMovement::Start() {
    if (m_playAtStart) Begin(nullptr, m_timeOffset, 1.0f, m_reversed);
}

void PatternMovement::Update() {
    if (m_active) Advance(engine::Time::deltaTime());
}

void PatternMovement::Advance(float deltaTime) {
    const float passEnd = m_duration + m_initialTime;
    if (m_timer < passEnd) m_timer += deltaTime * m_speedMultiplier;
    // A pass shows no more than its own end: the overshoot belongs to the next pass. A pass that
    // starts ended (no duration) still shows its end once.
    ApplyRatio(PassRatio(std::min(m_timer, passEnd)));
    if (m_timer < passEnd) return;

    const float overshoot = m_timer - passEnd;
    if (m_currentLoops != 0) {
        // A negative count loops for ever, so it never counts down towards the end.
        if (m_currentLoops > 0) --m_currentLoops;
        // One call ends one pass at most; an overshoot longer than the duration is worked off over
        // the following frames.
        m_timer = m_initialTime + overshoot;
        if (m_pingpong) m_internalReversed = !m_internalReversed;
        return;
    }
    // Cleared before the callback, since a Play made from there sets the flag again, as happens in
    // a pattern of one movement.
    m_active = false;
    // Taken out first: the callback may play this movement again, which sets a new one.
    const Callback finished = std::exchange(m_callback, nullptr);
    if (finished) finished(overshoot);
}

float PatternMovement::PassRatio(float passTime) const noexcept {
    // A zero duration has nothing to divide by and counts as finished. Otherwise, with a duration
    // of 2 and an initial time of 0.5, time 0.5 gives 0.25, time 2 gives 1, and time 2.5 wraps to
    // 0.5 and gives 0.25 again.
    if (m_duration <= 0.0f) return 1.0f;
    // Past the duration a phased pass has wrapped round to its beginning.
    const float local = passTime > m_duration && m_initialTime > 0.0f ? passTime - m_duration : passTime;
    // With an initial time above the duration, one wrap can still leave more than a full duration;
    // the cap then holds the ratio at 1.
    return std::min(local / m_duration, 1.0f);
}

void PatternMovement::ApplyRatio(float ratio) {
    if (m_type == TYPE::DELAY) return;
    engine::Transform* moved = MovedTransform();
    if (!moved) return;
    // A reversed spline run reads the curve from its far end and so retraces the forward run. The
    // value types below swap their ends and read the curve forwards, so an ease-in stays an
    // ease-in both ways.
    if (m_type == TYPE::SPLINE)
        return FollowSpline(*moved, m_curve.Evaluate(m_internalReversed ? 1.0f - ratio : ratio));
    const Vector3& from = m_internalReversed ? m_end : m_initial;
    const Vector3& to = m_internalReversed ? m_initial : m_end;
    // The clamp keeps a curve that leaves [0, 1] from carrying the value past either end.
    ApplyValue(*moved, from + (to - from) * engine::Mathf::Clamp01(m_curve.Evaluate(ratio)));
}

void PatternMovement::ApplyValue(engine::Transform& moved, const Vector3& value) const {
    switch (m_type) {
        case TYPE::ROTATION:
            moved.SetLocalRotation(engine::QuaternionMath::Euler(value));
            break;
        case TYPE::SCALE:
            moved.SetLocalScale(value);
            break;
        case TYPE::POSITION: {
            // The values are authored without the parent's scale.
            const engine::Transform* parent = moved.parent();
            // A local position is multiplied by the parent's scale, so dividing cancels it: 4
            // under a scale of 2 becomes a local 2, which is 4 units away.
            moved.SetLocalPosition(parent ? value / parent->lossyScale() : value);
            break;
        }
        case TYPE::DELAY:
        case TYPE::SPLINE:
            break;
    }
}

void PatternMovement::FollowSpline(engine::Transform& moved, float t) const {
    if (!m_spline) return;
    moved.SetPosition(m_spline->GetPoint(t));
    if (!m_orientateToSplineDirection) return;
    const Vector3 direction = GetSplineDirection(t);
    // A zero direction gives nothing to look at, so the rotation stays. The axis is read from the
    // transform as it is turned now, before LookAt changes it.
    if (direction != engine::VectorMath::Zero())
        moved.LookAt(moved.position() + direction, AxisOf(moved, m_rotationDirectionVector));
}

engine::Transform* PatternMovement::MovedTransform() const {
    return m_movementTransform ? m_movementTransform->Get() : transform();
}

bool PatternMovement::AcceptsTime(std::string_view what, float seconds) const {
    // A NaN duration would fail every comparison with the timer, ending the pass at once and
    // handing a NaN overshoot to the callback.
    if (std::isfinite(seconds) && seconds >= 0.0f) return true;
    engine::Debug::LogError("PatternMovement on '" + name() + "': refused " + std::string(what) + " " +
                            std::to_string(seconds) + "; times are seconds of at least 0");
    return false;
}

}  // namespace ZRGameplay
