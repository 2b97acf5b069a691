#pragma once
// The camera registry: scene cameras register under a text id, and code switches to one by id.
// The chosen camera gets the highest priority and every other registered one the lowest, so the
// camera brain blends to it; an optional callback runs once the blend has ended. Main thread
// only.

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "sdk/base/Utils/MonoSingleton.h"

namespace ZRGameplay {

class GameCamera;

class CameraManager : public ZRCore::Utils::MonoSingleton<CameraManager> {
public:
    // Answers whether the camera was registered: an id already taken keeps its first camera, and
    // the refusal is logged.
    bool RegisterCamera(const std::string& cameraId, GameCamera& cam);
    void UnregisterCamera(const std::string& cameraId);
    // Gives the camera the highest priority and all others the lowest. With a callback, it runs
    // once the brain has no blend running, checked from the second frame after this call on. An
    // id that is not registered is logged and changes nothing; its callback never runs.
    void ActivateCamera(const std::string& cameraId, std::function<void()> onFinishedBlend);

    // Scene settings. Without a brain of its own the registry asks the main camera's.
    void SetBrain(engine::CameraBrain* brain) noexcept { m_brain = brain; }

private:
    [[nodiscard]] GameCamera* TryGetCamera(const std::string& cameraId) const;
    void DisableAllCameras();
    [[nodiscard]] engine::CameraBrain* Brain();
    engine::Routine WaitForBlend(std::function<void()> onFinishedBlend);

    engine::Ref<engine::CameraBrain> m_brain;
    std::unordered_map<std::string, engine::Ref<GameCamera>> m_cameraDictionary;
};

}  // namespace ZRGameplay
