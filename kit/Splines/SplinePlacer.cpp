/*
 * Spawns all its copies in one pass at Start, asking the spline for a position and a direction at
 * each parameter. Later changes to the settings move nothing, as no other method reads them.
 */
#include "kit/Splines/SplinePlacer.h"

#include <cmath>
#include <string>

#include "kit/Splines/Spline.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"

namespace ZRGameplay {

void SplinePlacer::SetSpline(Spline* spline) { m_spline = spline; }

void SplinePlacer::SetDensity(float density) {
    if (std::isfinite(density)) {
        m_density = density;
        return;
    }
    engine::Debug::LogError("SplinePlacer on '" + name() + "': refused density " + std::to_string(density));
}

void SplinePlacer::Start() {
    if (!m_spline) {
        engine::Debug::LogError("Spline is null");
        return;
    }
    if (!m_objectToSpawn) {
        engine::Debug::LogError("Object to spawn on spline is null");
        return;
    }
    // Density 2.5 gives copies at 0, 0.4 and 0.8. At 0 or below the loop never runs, so the
    // division cannot meet a zero.
    for (int i = 0; static_cast<float>(i) < m_density; ++i) {
        const float t = static_cast<float>(i) / m_density;
        engine::Transform* copy = engine::Object::Instantiate(m_objectToSpawn, m_spline->GetPoint(t),
                                                              engine::QuaternionMath::Identity(), transform())
                                      ->transform();
        // The velocity is zero where a handle sits on its anchor at the curve's start; such a copy
        // keeps the identity rotation.
        const engine::Vector3 direction = m_spline->GetVelocity(t);
        // Each copy looks along the spline from its own position, not from the placer's.
        if (m_faceDirection && direction != engine::VectorMath::Zero())
            copy->LookAt(copy->position() + direction, AxisOf(*transform(), m_rotationDirection));
    }
}

}  // namespace ZRGameplay
