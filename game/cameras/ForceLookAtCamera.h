#pragma once
// A billboard that turns its front away from the main camera every frame, after everything else
// has moved, so the camera sees its face. Main thread only.

#include "platform/engine/Camera.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class ForceLookAtCamera : public engine::MonoBehaviour {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> m_mainCamera;  // taken once, before the first frame
};
