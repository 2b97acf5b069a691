/*
 * Switches between virtual cameras by changing priorities and holds one callback until the brain
 * has caught up. ChangeCam stores the callback and sets the priorities; Update then asks
 * HasSettled each frame and runs the callback once. The callback therefore runs from Update, not
 * from inside ChangeCam, even when the switch needs no blend.
 */
#include "game/cameras/CameraManager.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"

using ZRCore::Debugging::Debugger;
using UpdateMethod = engine::CameraBrain::UpdateMethod;

void CameraManager::ChangeCam(CameraLocation location, std::function<void()> callback) {
    if (engine::CameraBrain* brain = m_brain.Get())
        brain->SetUpdateMethod(location == CameraLocation::INTERROGATION ? UpdateMethod::SmartUpdate
                                                                         : UpdateMethod::FixedUpdate);
    m_onCameraBlendFinished = std::move(callback);
    m_currentCam = GetCamera(location);
    // Lowers the whole list, the chosen camera included, so it has to come before the raise below;
    // the other way round, the chosen camera would end at 0 too.
    DisableAllCams();
    if (engine::VirtualCamera* current = m_currentCam.Get()) {
        current->SetPriority(ENABLED);
        return;
    }
    Debugger::Warning("CameraManager.ChangeCam: no camera is set for the location " +
                      std::to_string(static_cast<int>(location)) + "; no camera has the priority.");
}

engine::VirtualCamera* CameraManager::GetCamera(CameraLocation location) const {
    for (const CameraConfig& config : m_cameras)
        if (config.location == location) return config.cam.Get();
    return nullptr;
}

void CameraManager::DisableAllCams() {
    for (const CameraConfig& config : m_cameras)
        if (engine::VirtualCamera* camera = config.cam.Get()) camera->SetPriority(DISABLED);
}

void CameraManager::SwitchCameraUpdate(bool isFixedUpdate) {
    if (engine::CameraBrain* brain = m_brain.Get())
        brain->SetUpdateMethod(isFixedUpdate ? UpdateMethod::FixedUpdate : UpdateMethod::SmartUpdate);
}

void CameraManager::EnableMainCamera(bool enableCamera) {
    if (engine::CameraBrain* brain = m_brain.Get()) brain->gameObject()->SetActive(enableCamera);
}

void CameraManager::Update() {
    // With no callback pending, the brain is not asked at all.
    if (!m_onCameraBlendFinished || !HasSettled()) return;
    // Cleared first: the callback may switch again and leave a callback of its own.
    std::function<void()> callback = std::exchange(m_onCameraBlendFinished, nullptr);
    callback();
}

// A switch to the camera already shown, a cut, or a brain that cannot run settles at once: a
// callback left waiting would stall the flow that waits for it.
bool CameraManager::HasSettled() const {
    const engine::CameraBrain* brain = m_brain.Get();
    if (!brain || !brain->isActiveAndEnabled()) return true;
    if (brain->IsBlending()) return false;
    // Not blending is not enough: just after a switch the brain may still show the old camera
    // without having begun the blend. Comparing its active camera with the one of highest priority
    // keeps the callback waiting through that gap.
    const engine::VirtualCamera* wanted = engine::VirtualCamera::HighestPriority();
    return !wanted || brain->ActiveVirtualCamera() == wanted;
}
