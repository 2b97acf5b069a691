/*
 * Points the object's forward along the line from the camera to it: with the camera at the origin
 * and the object at (0, 0, 5), forward is (0, 0, 1).
 */
#include "game/cameras/ForceLookAtCamera.h"

#include "platform/engine/Transform.h"
#include "platform/engine/maths/VectorMath.h"

void ForceLookAtCamera::Start() { m_mainCamera = engine::Camera::main(); }

void ForceLookAtCamera::LateUpdate() {
    if (!m_mainCamera) return;
    const engine::Vector3 away = transform()->position() - m_mainCamera->transform()->position();
    transform()->SetForward(engine::VectorMath::Normalize(away));
}
