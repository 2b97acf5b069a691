/*
 * Rewrites the target as the equivalent angle nearest the current one, then leaves the damping to
 * the base class.
 */
#include "game/maths/SmoothDampAngle.h"

#include <cmath>

#include "platform/engine/maths/Mathf.h"

float SmoothDampAngle::SmoothDamp(float target) {
    float difference = target - m_current;
    // From 350 to 10 the difference of -340 wraps to 20, so the base is sent to 370.
    difference = engine::Mathf::Clamp(difference - std::floor(difference / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (difference > 180.0f) difference -= 360.0f;
    return SmoothDampFloat::SmoothDamp(m_current + difference);
}
