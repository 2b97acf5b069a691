#pragma once
// A scene camera that the camera registry knows by its id. It needs a virtual camera on its own
// object; it registers when it wakes (making the registry if the scenes have none) and leaves
// when it is destroyed.

#include <string>
#include <utility>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/cameras/VirtualCamera.h"

namespace ZRGameplay {

class CameraManager;

class GameCamera : public engine::MonoBehaviour {
public:
    static constexpr int MAX_PRIORITY = 10;
    static constexpr int MIN_PRIORITY = 0;

    explicit GameCamera(std::string cameraId = {}) : m_cameraId(std::move(cameraId)) {}

    [[nodiscard]] const std::string& cameraId() const noexcept { return m_cameraId; }
    // Null when its object has no virtual camera.
    [[nodiscard]] engine::VirtualCamera* virtualCamera() const noexcept { return m_virtualCamera.Get(); }

    void SetMaxPriority();
    void SetMinPriority();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetPriority(int priority);

    std::string m_cameraId;
    engine::Ref<engine::VirtualCamera> m_virtualCamera;
    // Where it registered; none for a camera whose id was taken, which must not unregister it.
    engine::Ref<CameraManager> m_registry;
};

}  // namespace ZRGameplay
