#pragma once
// Gives its own camera the lens of another camera every frame, after everything else has moved:
// the field of view and the near and far clip planes. Main thread only.

#include "platform/engine/Camera.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class CameraCopier : public engine::MonoBehaviour {
public:
    // Scene data.
    void SetCameraToCopy(engine::Camera* camera) noexcept { m_cameraToCopy = camera; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> m_cameraToCopy;
    engine::Ref<engine::Camera> m_camera;  // its own, taken when created
};
