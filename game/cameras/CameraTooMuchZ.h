#pragma once
// On a virtual camera: when the world is shifted back, the camera is told that its follow target
// was warped by the shift, so it moves with the world at once instead of blending across the
// jump. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/cameras/VirtualCamera.h"

class CameraTooMuchZ : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTooMuchZ(float offset);

    engine::Ref<engine::VirtualCamera> m_camera;
    ZRCore::Subscription m_tooMuchZ;
};
