#include "kit/Cameras/GameCamera.h"

#include "kit/Cameras/CameraManager.h"
#include "sdk/base/Debugging/Debugger.h"

namespace ZRGameplay {

void GameCamera::SetMaxPriority() { SetPriority(MAX_PRIORITY); }

void GameCamera::SetMinPriority() { SetPriority(MIN_PRIORITY); }

void GameCamera::Awake() {
    m_virtualCamera = GetComponent<engine::VirtualCamera>();
    if (!m_virtualCamera) {
        ZRCore::Debugging::Debugger::Error("GameCamera on '" + name() +
                                           "' has no virtual camera on its object, so the id '" + m_cameraId +
                                           "' is not registered.");
        return;
    }
    // Null only once the application quits; the camera then stays unregistered. Only a camera that holds
    // its id may free it: a refused duplicate must not unregister the first.
    if (CameraManager* registry = CameraManager::Instance(); registry && registry->RegisterCamera(m_cameraId, *this))
        m_registry = registry;
    SetMinPriority();
}

void GameCamera::OnDestroy() {
    if (CameraManager* registry = m_registry.Get()) registry->UnregisterCamera(m_cameraId);
}

void GameCamera::SetPriority(int priority) {
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) camera->SetPriority(priority);
}

}  // namespace ZRGameplay
