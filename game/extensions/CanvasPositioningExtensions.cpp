/*
 * Turns viewport, world and screen points into offsets from the middle of a canvas, and picks
 * random world points. World and screen input is first brought to viewport fractions, and
 * ViewportToCanvasPosition does the final scaling for both.
 */
#include "game/extensions/CanvasPositioningExtensions.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

using engine::Vector3;

Vector3 CanvasPositioningExtensions::ViewportToCanvasPosition(const engine::ui::Canvas& canvas,
                                                              const Vector3& viewportPosition) {
    const auto* rectTransform = canvas.GetComponent<engine::ui::RectTransform>();
    const engine::Rect rect = rectTransform ? rectTransform->rect() : engine::Rect{};
    // Subtracting 0.5 moves the origin to the centre: on a width of 800, x 0.75 gives 0.25 * 800 =
    // 200. Depth is dropped.
    return {(viewportPosition.x - 0.5f) * rect.width, (viewportPosition.y - 0.5f) * rect.height, 0.0f};
}

Vector3 CanvasPositioningExtensions::WorldToCanvasPosition(const engine::ui::Canvas& canvas,
                                                           const Vector3& worldPosition, const engine::Camera* camera) {
    // A null camera means the main one; without either, the result is zero, which is also the
    // canvas centre.
    if (!camera) camera = engine::Camera::main();
    if (!camera) return Vector3(0.0f);
    return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(worldPosition));
}

Vector3 CanvasPositioningExtensions::ScreenToCanvasPosition(const engine::ui::Canvas& canvas,
                                                            const Vector3& screenPosition) {
    // On a 1920 wide screen, x 480 becomes 0.25.
    const Vector3 viewport(screenPosition.x / static_cast<float>(engine::Screen::width()),
                           screenPosition.y / static_cast<float>(engine::Screen::height()), 0.0f);
    return ViewportToCanvasPosition(canvas, viewport);
}

Vector3 CanvasPositioningExtensions::GetRandomVisableWorldPoint(float zPos) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return Vector3(0.0f);
    const float x = ZRCore::Random::Range(0.0f, 1.0f);
    const float y = ZRCore::Random::Range(0.0f, 1.0f);
    Vector3 point = camera->ViewportToWorldPoint(Vector3(x, y, 0.0f));
    // Replaces only the depth; x and y stay as projected.
    point.z = zPos;
    return point;
}
