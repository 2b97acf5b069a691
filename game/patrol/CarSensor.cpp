/*
 * Looks along the sensor's forward axis and reports the car it meets. IsClear rebuilds the cached
 * ray from the transform before each cast, so LastRay gives the ray of the latest query, or
 * Awake's before the first one, not the current pose.
 */
#include "game/patrol/CarSensor.h"

#include "game/patrol/Car.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

void CarSensor::SetSight(float sightLine, engine::LayerMask sightLayer) noexcept {
    m_sightLine = sightLine;
    m_sightLayer = sightLayer;
}

void CarSensor::Awake() { RefreshRay(); }

void CarSensor::RefreshRay() { m_ray = engine::Ray(transform()->position(), transform()->forward()); }

Car* CarSensor::IsClear(float forcedDistance) {
    RefreshRay();
    engine::RaycastHit hit;
    if (!RayCast(m_ray, forcedDistance, hit)) return nullptr;
    return hit.collider->GetComponentInParent<Car>();
}

bool CarSensor::RayCast(const engine::Ray& ray, float forcedDistance, engine::RaycastHit& hit) const {
    // With the default sight line of 10, a forcedDistance of 0 looks 10 ahead and one of 25 looks
    // 25.
    return engine::Physics::Raycast(ray, hit, forcedDistance > 0.0f ? forcedDistance : m_sightLine, m_sightLayer);
}
