#pragma once
// The patrol's virtual cameras by location: the scene sets one camera per location, and game code
// switches to a location or reaches its camera. The chosen camera is enabled at priority 1, every
// other one is disabled. Main thread only.

#include <cstdint>
#include <map>

#include "platform/engine/Ref.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "sdk/base/Utils/MonoSingleton.h"

class CameraManager : public ZRCore::Utils::MonoSingleton<CameraManager> {
public:
    enum class CameraLocation : std::int32_t { START_SCREEN, CAR_PATROL, CAR_PATROL_PURSUIT, INTERROGATION, CHASE, VIP_SELL };
    static constexpr int ACTIVE_PRIORITY = 1;

    // Scene settings: the camera of a location; null removes it.
    void SetCamera(CameraLocation location, engine::VirtualCamera* camera);

    // A location without a camera is logged and changes nothing.
    void ChangeCam(CameraLocation location);
    // Null when the location has no camera.
    [[nodiscard]] engine::VirtualCamera* GetCamera(CameraLocation location) const;
    // The camera chosen last, or null.
    [[nodiscard]] engine::VirtualCamera* CurrentCam() const noexcept { return m_currentCam.Get(); }

private:
    std::map<CameraLocation, engine::Ref<engine::VirtualCamera>> m_cameras;
    engine::Ref<engine::VirtualCamera> m_currentCam;
};
