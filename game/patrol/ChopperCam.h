#pragma once
// The helicopter shot of a caught suspect, on the chase location's virtual camera: while enabled
// the camera looks at the stored car through a long lens, from the tuning's offset, with a gentle
// shake. Disabling it restores the in-car view of the chase; the return to the patrol disables it.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class VirtualCamera;
}

class ChopperCam : public engine::MonoBehaviour {
public:
    void Enable(bool enable);
    [[nodiscard]] bool IsEnabled() const noexcept { return m_enabled; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetShot(float fieldOfView, const engine::Vector3& followOffset, float shake);

    engine::Ref<engine::VirtualCamera> m_camera;
    bool m_enabled = false;
    ZRCore::Subscription m_minigameStarted;
};
