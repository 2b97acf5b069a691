/*
 * Steps the stored value through the engine's damping function, with m_speed as the state kept
 * between calls.
 */
#include "game/maths/SmoothDampFloat.h"

#include "platform/engine/maths/Mathf.h"

float SmoothDampFloat::SmoothDamp(float target) {
    m_current = engine::Mathf::SmoothDamp(m_current, target, m_speed, m_smoothTime);
    return m_current;
}
