/*
 * Picks a virtual camera at each update and writes its state, or the blend towards it, to the
 * transform and the Camera. FixedUpdate and LateUpdate both lead to UpdateBrain, but each only
 * under its own update method. Show records every state it writes, and a later blend can start
 * from that record.
 */
#include "platform/engine/cameras/CameraBrain.h"

#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {

void CameraBrain::FixedUpdate() {
    if (m_updateMethod == UpdateMethod::FixedUpdate) UpdateBrain(Time::deltaTime(), Time::fixedTime());
}

void CameraBrain::LateUpdate() {
    if (m_updateMethod == UpdateMethod::SmartUpdate) UpdateBrain(Time::deltaTime(), Time::time());
}

void CameraBrain::UpdateBrain(float deltaTime, float time) {
    VirtualCamera* chosen = VirtualCamera::HighestPriority();
    bool finished = false;
    // With no enabled camera chosen is null: m_live stays as it is, and a running blend goes on.
    if (chosen && chosen != m_live.Get()) {
        if (!m_hasShown || m_defaultBlend.IsCut()) {
            m_blend.reset();
        } else {
            // A switch in mid-blend leaves what is on screen; a camera that went away leaves its
            // last shot.
            auto from = m_blend ? CameraBlend::From(std::move(m_blend)) : CameraBlend::Shot{m_live, m_shown};
            m_blend =
                std::make_unique<CameraBlend>(std::move(from), CameraBlend::Shot{chosen, m_shown}, m_defaultBlend);
        }
        m_live = chosen;
    } else if (m_blend) {
        // Not reached in the update that creates a blend, so its first picture is still the old
        // shot, at share 0.
        m_blend->Advance(deltaTime);
        if (m_blend->IsComplete()) {
            m_blend.reset();
            finished = true;
        }
    }
    if (m_blend) {
        Show(m_blend->Update(time));
    } else if (VirtualCamera* live = m_live.Get()) {
        Show(live->UpdateCameraState(time));
    }
    // Raised last, once the camera's own unblended state is in place for listeners to read. A cut
    // raises nothing.
    if (finished) m_blendFinished.Invoke(m_live.Get());
}

void CameraBrain::Show(const CameraState& state) {
    m_shown = state;
    m_hasShown = true;
    transform()->SetPositionAndRotation(state.position, state.rotation);
    if (auto* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(state.lens.fieldOfView);
        camera->SetOrthographic(state.lens.orthographic);
        camera->SetOrthographicSize(state.lens.orthographicSize);
        camera->SetNearClipPlane(state.lens.nearClipPlane);
        camera->SetFarClipPlane(state.lens.farClipPlane);
    }
}

}  // namespace engine
