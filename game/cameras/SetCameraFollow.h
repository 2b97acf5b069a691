#pragma once
// On an anchor object: glides a virtual camera after the anchor, closing a fixed share of the gap
// in position and rotation each frame (per frame, not per second), and puts the camera straight on
// the anchor when the cosmetics shop opens while the anchor is active. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/cameras/VirtualCamera.h"

class SetCameraFollow : public engine::MonoBehaviour {
public:
    // Scene setting: the camera it moves.
    void SetCamera(engine::VirtualCamera* camera) noexcept { m_camera = camera; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnScreenShown(bool shown);

    engine::Ref<engine::VirtualCamera> m_camera;
    ZRCore::Subscription m_screenShown;
};
