/*
 * Each frame the object's forward becomes the reverse of the main camera's, whatever their
 * positions.
 */
#include "game/cameras/CameraFacing.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

void CameraFacing::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    transform()->SetForward(-camera->transform()->forward());
}
