#pragma once
// Places copies of a template along a spline when it starts: density copies per unit of curve
// parameter, at parameters 0, 1 / density, 2 / density... below 1, each under the placer and,
// when set to, facing along the spline with its up axis taken from the placer's. Main thread only.

#include <utility>

#include "kit/Splines/DirectionVector.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace ZRGameplay {

class Spline;

class SplinePlacer : public engine::MonoBehaviour {
public:
    using DirectionVector = ZRGameplay::DirectionVector;

    // Authoring. A density that is not a finite number is logged and refused.
    void SetSpline(Spline* spline);
    void SetDensity(float density);
    void SetObjectToSpawn(engine::TemplateRef objectToSpawn) { m_objectToSpawn = std::move(objectToSpawn); }
    void SetFaceDirection(bool faceDirection) noexcept { m_faceDirection = faceDirection; }
    void SetRotationDirection(DirectionVector direction) noexcept { m_rotationDirection = direction; }

protected:
    void Start() override;

private:
    engine::Ref<Spline> m_spline;
    float m_density = 3.0f;
    engine::TemplateRef m_objectToSpawn;
    bool m_faceDirection = false;
    DirectionVector m_rotationDirection = DirectionVector::UP;
};

}  // namespace ZRGameplay
