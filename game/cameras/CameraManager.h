#pragma once
// The game's virtual cameras by location: the scene lists one camera per location, and game code
// switches to a location or reaches its camera. A switch gives the chosen camera priority 1 and
// every other one priority 0, so the brain on the main camera blends to it; the switch's callback
// runs once the brain has settled on the camera it should show. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "sdk/base/Utils/MonoSingleton.h"

class CameraManager : public ZRCore::Utils::MonoSingleton<CameraManager> {
public:
    enum class CameraLocation : std::int32_t { START_SCREEN, CAR_PATROL, CAR_PATROL_PURSUIT, INTERROGATION, CHASE, VIP_SELL };

    struct CameraConfig {
        engine::Ref<engine::VirtualCamera> cam;
        CameraLocation location = CameraLocation::START_SCREEN;
    };

    static constexpr int DISABLED = 0;
    static constexpr int ENABLED = 1;

    // Scene settings: the brain on the main camera, and the cameras by location (the first config
    // of a location is its camera).
    void SetBrain(engine::CameraBrain* brain) noexcept { m_brain = brain; }
    void SetCameras(std::vector<CameraConfig> cameras) { m_cameras = std::move(cameras); }

    // The brain updates per frame for the interrogation and in the physics step elsewhere. The
    // callback replaces any pending one and runs in the first frame in which the brain is not
    // blending and shows the camera of the highest priority: after the blend, or at once when the
    // switch needs none. A location without a camera is logged; every camera then has priority 0.
    void ChangeCam(CameraLocation location, std::function<void()> callback = {});
    // Null when the location has no camera.
    [[nodiscard]] engine::VirtualCamera* GetCamera(CameraLocation location) const;
    // The camera of the last switch, or null.
    [[nodiscard]] engine::VirtualCamera* GetCurrentCamera() const noexcept { return m_currentCam.Get(); }
    void DisableAllCams();
    // True: the brain updates in the physics step; false: per frame.
    void SwitchCameraUpdate(bool isFixedUpdate);
    // Activates or deactivates the main camera's object.
    void EnableMainCamera(bool enableCamera);

    [[nodiscard]] engine::CameraBrain* Brain() const noexcept { return m_brain.Get(); }

protected:
    void Update() override;

private:
    [[nodiscard]] bool HasSettled() const;

    engine::Ref<engine::CameraBrain> m_brain;
    std::vector<CameraConfig> m_cameras;
    std::function<void()> m_onCameraBlendFinished;
    engine::Ref<engine::VirtualCamera> m_currentCam;
};
