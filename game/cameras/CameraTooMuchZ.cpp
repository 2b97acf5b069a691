/*
 * Turns each world shift into a warp of the camera's follow target along negative z: an offset of
 * 500 gives (0, 0, -500).
 */
#include "game/cameras/CameraTooMuchZ.h"

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"

void CameraTooMuchZ::Awake() {
    m_camera = GetComponent<engine::VirtualCamera>();
    m_tooMuchZ = GameplayEvents::TooMuchZ().Subscribe([this](float offset) { OnTooMuchZ(offset); });
}

// The handler captures this, so the subscription must not outlive the component.
void CameraTooMuchZ::OnDestroy() { m_tooMuchZ.Reset(); }

void CameraTooMuchZ::OnTooMuchZ(float offset) {
    if (engine::VirtualCamera* camera = m_camera.Get())
        camera->OnTargetObjectWarped(camera->follow(), engine::Vector3(0.0f, 0.0f, -offset));
}
