/*
 * Copies three lens values from another camera to the one on its own object, and skips the frame
 * while either is missing.
 */
#include "game/cameras/CameraCopier.h"

#include "platform/engine/GameObject.h"

void CameraCopier::Awake() { m_camera = GetComponent<engine::Camera>(); }

void CameraCopier::LateUpdate() {
    if (!m_camera || !m_cameraToCopy) return;
    m_camera->SetFieldOfView(m_cameraToCopy->fieldOfView());
    m_camera->SetNearClipPlane(m_cameraToCopy->nearClipPlane());
    m_camera->SetFarClipPlane(m_cameraToCopy->farClipPlane());
}
