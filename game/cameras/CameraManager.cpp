#include "game/cameras/CameraManager.h"

#include "sdk/base/Debugging/Debugger.h"

using ZRCore::Debugging::Debugger;

void CameraManager::SetCamera(CameraLocation location, engine::VirtualCamera* camera) {
    if (!camera) {
        m_cameras.erase(location);
        return;
    }
    m_cameras[location] = camera;
}

void CameraManager::ChangeCam(CameraLocation location) {
    engine::VirtualCamera* chosen = GetCamera(location);
    if (!chosen) {
        Debugger::Warning("CameraManager.ChangeCam: no camera is set for the location " +
                          std::to_string(static_cast<int>(location)) + "; the current camera stays.");
        return;
    }
    for (const auto& [where, camera] : m_cameras)
        if (camera && camera.Get() != chosen) camera->SetEnabled(false);
    chosen->SetPriority(ACTIVE_PRIORITY);
    chosen->SetEnabled(true);
    m_currentCam = chosen;
}

engine::VirtualCamera* CameraManager::GetCamera(CameraLocation location) const {
    const auto found = m_cameras.find(location);
    return found == m_cameras.end() ? nullptr : found->second.Get();
}
