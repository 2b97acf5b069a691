/*
 * Sets the light's limited values, asking AcceptsValue about each first, so that a refused value
 * leaves the last accepted one in place.
 */
#include "platform/engine/render/Light.h"

#include <limits>

#include "platform/engine/render/ValueCheck.h"

namespace engine {

void Light::SetIntensity(float intensity) {
    if (detail::AcceptsValue("Light on '" + name() + "'", "intensity", intensity, 0.0,
                             std::numeric_limits<double>::infinity()))
        m_intensity = intensity;
}

void Light::SetShadowStrength(float strength) {
    if (detail::AcceptsValue("Light on '" + name() + "'", "shadowStrength", strength, 0.0, 1.0))
        m_shadowStrength = strength;
}

}  // namespace engine
