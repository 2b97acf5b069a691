/*
 * Keeps a shared list of enabled cameras, which OnEnable and OnDisable maintain and
 * HighestPriority searches. UpdateCameraState moves the camera's own transform first and then
 * builds the returned state from it.
 */
#include "platform/engine/cameras/VirtualCamera.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"

namespace engine {

VirtualCamera* VirtualCamera::HighestPriority() noexcept {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : s_enabled) {
        if (!best || camera->m_priority > best->m_priority ||
            (camera->m_priority == best->m_priority && camera->m_enabledOrder > best->m_enabledOrder))
            best = camera;
    }
    return best;
}

void VirtualCamera::SetLens(const LensSettings& lens) {
    if (const auto problem = lens.Problem(); !problem.empty()) {
        Debug::LogError("VirtualCamera on '" + name() + "': the lens is refused because " + std::string(problem) + ".");
        return;
    }
    m_lens = lens;
}

NoiseSettings& VirtualCamera::AddNoise(const NoiseSettings& settings) {
    m_noise = settings;
    return *m_noise;
}

void VirtualCamera::OnTargetObjectWarped(const Transform* target, const Vector3& delta) {
    if (target && target == m_follow.Get()) transform()->SetPosition(transform()->position() + delta);
}

CameraState VirtualCamera::UpdateCameraState(float time) {
    Transform& self = *transform();
    // The position is set before the aim, because the direction to the look-at target is measured
    // from the new spot.
    if (const Transform* target = m_follow.Get()) self.SetPosition(target->position() + m_followOffset);
    if (const Transform* target = m_lookAt.Get()) {
        const Vector3 direction = target->position() - self.position();
        // A target on the camera's own spot gives no direction: keep the aim.
        if (VectorMath::SqrMagnitude(direction) > 1e-10f) self.SetRotation(QuaternionMath::LookRotation(direction));
    }
    CameraState state{self.position(), self.rotation(), m_lens};
    // Noise goes into the returned state only. Written to the transform, it would pile up from
    // update to update on a camera with no look-at target.
    if (m_noise) state.rotation = state.rotation * m_noise->Offset(time);
    return state;
}

void VirtualCamera::OnEnable() {
    // Each enabling takes a new, higher number, so a camera switched off and on again wins among
    // equals.
    m_enabledOrder = ++s_enableCount;
    s_enabled.push_back(this);
}

// The list holds raw pointers, so a camera has to leave it before it is destroyed.
void VirtualCamera::OnDisable() { std::erase(s_enabled, this); }

}  // namespace engine
