#include "game/debug/InfinityControls.h"

#include <glm/geometric.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/physics/Rigidbody.h"

void InfinityControls::Awake() { m_body = GetComponent<engine::Rigidbody>(); }

void InfinityControls::Start() { m_camera = engine::Camera::main(); }

engine::Vector3 InfinityControls::PointerInViewport() const {
    return m_camera->ScreenToViewportPoint(engine::Input::mousePosition());
}

void InfinityControls::Update() {
    m_directionVec = engine::Vector3(0.0f);
    // Without a camera there is no viewport to measure the drag in.
    if (!m_camera) return;
    if (engine::Input::GetMouseButtonDown(0)) m_initialMousePress = PointerInViewport();
    if (!engine::Input::GetMouseButton(0)) return;
    const engine::Vector3 drag = PointerInViewport() - m_initialMousePress;
    const engine::Vector3 onGround(drag.x, 0.0f, drag.y);
    if (glm::length(onGround) >= MIN_DRAG) m_directionVec = glm::normalize(onGround);
}

void InfinityControls::FixedUpdate() {
    if (m_directionVec == engine::Vector3(0.0f)) return;
    if (m_body) m_body->AddForce(m_directionVec * m_speed * Sign() * engine::Time::fixedDeltaTime());
    if (!m_setLookAt) return;
    const engine::Vector3 facing = m_directionVec * Sign();
    const engine::Quaternion target = engine::QuaternionMath::LookRotation({facing.x, 0.0f, facing.z});
    transform()->SetRotation(engine::QuaternionMath::Slerp(transform()->rotation(), target, m_rotationLerp));
}
