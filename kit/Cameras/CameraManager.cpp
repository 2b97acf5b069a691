/*
 * Maps ids to cameras and switches between them by priority alone, leaving the blend to the camera
 * brain. A callback passed to ActivateCamera is carried by a coroutine that polls the brain each
 * frame until no blend runs.
 */
#include "kit/Cameras/CameraManager.h"

#include <utility>

#include "kit/Cameras/GameCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"

namespace ZRGameplay {

using ZRCore::Debugging::Debugger;

bool CameraManager::RegisterCamera(const std::string& cameraId, GameCamera& cam) {
    // Indexing creates an empty entry for a new id, which the assignment below then fills.
    // Registering the same camera again under its id succeeds.
    engine::Ref<GameCamera>& registered = m_cameraDictionary[cameraId];
    if (registered && registered.Get() != &cam) {
        Debugger::Log("A camera has been already register with that id", Debugger::DEFAULT_SYSTEM);
        return false;
    }
    registered = &cam;  // a camera destroyed without leaving has freed its id
    return true;
}

// Erases the id whichever camera holds it, so a camera whose registration was refused must not
// call this with that id.
void CameraManager::UnregisterCamera(const std::string& cameraId) { m_cameraDictionary.erase(cameraId); }

void CameraManager::ActivateCamera(const std::string& cameraId, std::function<void()> onFinishedBlend) {
    GameCamera* chosen = TryGetCamera(cameraId);
    // An unknown id changes no priority and never calls back: there is no blend to wait for.
    if (!chosen) {
        Debugger::Warning("CameraManager.ActivateCamera: no camera is registered with the id '" + cameraId +
                          "'; every camera keeps its priority.");
        return;
    }
    // The chosen camera is lowered along with the rest, so it must be raised afterwards.
    DisableAllCameras();
    chosen->SetMaxPriority();
    // An activation does not stop an earlier one's wait, so both callbacks can run.
    if (onFinishedBlend) StartCoroutine(WaitForBlend(std::move(onFinishedBlend)));
}

GameCamera* CameraManager::TryGetCamera(const std::string& cameraId) const {
    const auto found = m_cameraDictionary.find(cameraId);
    return found == m_cameraDictionary.end() ? nullptr : found->second.Get();
}

void CameraManager::DisableAllCameras() {
    for (const auto& [id, camera] : m_cameraDictionary)
        if (camera) camera->SetMinPriority();
}

// The brain is looked up when first needed and kept; once the reference is empty, the next call
// asks the main camera again.
engine::CameraBrain* CameraManager::Brain() {
    if (!m_brain)
        if (const engine::Camera* main = engine::Camera::main()) m_brain = main->GetComponent<engine::CameraBrain>();
    return m_brain.Get();
}

// The brain takes up new priorities at its next update, so a blend shows from the second frame.
engine::Routine CameraManager::WaitForBlend(std::function<void()> onFinishedBlend) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (!Brain())
        Debugger::Warning(
            "CameraManager has no camera brain, of its own or on the main camera: the blend callback runs without "
            "waiting for a blend.");
    // The brain is fetched anew after each frame because it may vanish during the wait; the loop
    // then ends and the callback still runs.
    for (const engine::CameraBrain* brain = Brain(); brain && brain->IsBlending(); brain = Brain())
        co_await engine::NextFrame{};
    onFinishedBlend();
}

}  // namespace ZRGameplay
