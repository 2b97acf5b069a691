/*
 * Remembers where and when the pointer went down, then measures the stroke on release and raises
 * at most one event.
 */
#include "game/widgets/SwipeDetector.h"

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/VectorMath.h"

using engine::Vector2;

namespace {

[[nodiscard]] Vector2 PointerPosition() {
    const engine::Vector3 position = engine::Input::mousePosition();
    return {position.x, position.y};
}

}  // namespace

void SwipeDetector::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        m_startPos = PointerPosition();
        m_mouseDownTime = engine::Time::time();
    }
    if (engine::Input::GetMouseButtonUp(0)) OnRelease(PointerPosition());
}

void SwipeDetector::OnRelease(const Vector2& releasePosition) {
    const Vector2 stroke = releasePosition - m_startPos;
    const float length = engine::VectorMath::Magnitude(stroke);
    const float speed = length / (engine::Time::time() - m_mouseDownTime);
    // At the default limits, 150 pixels in 0.08 seconds is 1875 a second and counts; in 0.12
    // seconds it is 1250 and does not. No movement in no time gives NaN, which the negated test
    // also rejects.
    if (!(speed > m_minSpeed && length > m_minDist)) return;

    const Vector2 direction = length > 1e-5f ? stroke / length : Vector2(0.0f);
    const float fromLeft = engine::VectorMath::Angle(direction, Vector2(-1.0f, 0.0f));
    const float fromUp = engine::VectorMath::Angle(direction, Vector2(0.0f, 1.0f));
    // The horizontal tests come first, so with a limit of 60 a stroke 50 degrees from left and 40
    // from up still raises onSwipeRight.
    if (fromLeft < m_maxAngleDiff)
        m_onSwipeRight.Invoke();
    else if (180.0f - fromLeft < m_maxAngleDiff)
        m_onSwipeLeft.Invoke();
    else if (fromUp < m_maxAngleDiff)
        m_onSwipeUp.Invoke();
    else if (180.0f - fromUp < m_maxAngleDiff)
        m_onSwipeDown.Invoke();
}
