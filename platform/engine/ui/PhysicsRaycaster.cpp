/*
 * Keeps a list of the enabled raycasters and turns a pointer's screen position into a ray from the
 * camera on the same object, appending the colliders it meets to the caller's list.
 */
#include "platform/engine/ui/PhysicsRaycaster.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/PointerEventData.h"

namespace engine::ui {
namespace {

// Not owned: OnEnable adds a raycaster at the end and OnDisable takes it out.
std::vector<PhysicsRaycaster*> s_enabled;

}  // namespace

const std::vector<PhysicsRaycaster*>& PhysicsRaycaster::enabledRaycasters() noexcept { return s_enabled; }

Camera* PhysicsRaycaster::eventCamera() const {
    Camera* camera = GetComponent<Camera>();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) const {
    const Camera* camera = eventCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(eventData.position, 0.0f));
    // From the near clip plane to the far one, measured along this ray rather than the view axis.
    const float reach =
        (camera->farClipPlane() - camera->nearClipPlane()) / glm::dot(ray.direction, camera->transform()->forward());
    // With clip planes at 1 and 101 and a dot product of 0.8, the reach is 100 / 0.8 = 125. A
    // layer must be in both masks to be hit.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, camera->cullingMask() & m_eventMask))
        resultAppendList.push_back(
            {hit.collider->gameObject(), this, hit.distance, hit.point, hit.normal, eventData.position});
}

void PhysicsRaycaster::OnEnable() { s_enabled.push_back(this); }

void PhysicsRaycaster::OnDisable() { std::erase(s_enabled, this); }

}  // namespace engine::ui
