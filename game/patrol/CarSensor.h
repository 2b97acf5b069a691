#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"

class Car;

// One sight ray of a car's brain: from the sensor's position along its forward direction, against
// its layers. Main thread only.
class CarSensor : public engine::MonoBehaviour {
public:
    // Template settings.
    void SetSight(float sightLine, engine::LayerMask sightLayer) noexcept;

    // The car seen along the ray, on the hit collider's object or above it; null when nothing, or
    // something that belongs to no car, is hit. A forcedDistance above 0 replaces the sight line.
    [[nodiscard]] Car* IsClear(float forcedDistance);
    [[nodiscard]] bool RayCast(const engine::Ray& ray, float forcedDistance, engine::RaycastHit& hit) const;
    [[nodiscard]] const engine::Ray& LastRay() const noexcept { return m_ray; }

protected:
    void Awake() override;

private:
    void RefreshRay();

    float m_sightLine = 10.0f;
    engine::LayerMask m_sightLayer;
    engine::Ray m_ray;
};
