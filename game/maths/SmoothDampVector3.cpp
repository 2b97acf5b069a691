/*
 * Damps the vector in one engine call, with m_speed keeping its velocity for the next one.
 */
#include "game/maths/SmoothDampVector3.h"

#include "platform/engine/maths/VectorMath.h"

engine::Vector3 SmoothDampVector3::SmoothDamp(const engine::Vector3& target) {
    m_current = engine::VectorMath::SmoothDamp(m_current, target, m_speed, m_smoothTime);
    return m_current;
}
