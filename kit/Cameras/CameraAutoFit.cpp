/*
 * Compares the screen's shape with DESIGN_ASPECT and sets the camera's viewport rectangle, in
 * fractions of the screen, to match.
 */
#include "kit/Cameras/CameraAutoFit.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/maths/Rect.h"

namespace ZRGameplay {

void CameraAutoFit::Start() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    // How much wider than the design the screen is.
    const float widthRatio =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) / DESIGN_ASPECT;
    // A ratio of 0.8 gives height 0.8 from y 0.1; a ratio of 1.25 gives width 0.8 from x 0.1.
    if (widthRatio < 1.0f)
        camera->SetRect({0.0f, (1.0f - widthRatio) / 2.0f, 1.0f, widthRatio});
    else
        camera->SetRect({(1.0f - 1.0f / widthRatio) / 2.0f, 0.0f, 1.0f / widthRatio, 1.0f});
}

}  // namespace ZRGameplay
