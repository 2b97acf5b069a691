/*
 * Waits two frames, works out the counter's point from its local position and the screen's rect,
 * and sends it as a gameplay event.
 */
#include "game/screens/shared/MoneyUIPosition.h"

#include "game/config/Layers.h"
#include "game/events/GameplayEvents.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/LayerMask.h"

namespace {

// The first camera, in the engine's order, whose object lies on the UI layer; null when none does.
engine::Camera* UICamera() {
    const int uiLayer = engine::LayerMask::NameToLayer(Layers::UI);
    for (engine::Camera* camera : engine::Camera::allCameras())
        if (camera->gameObject()->layer() == uiLayer) return camera;
    return nullptr;
}

}  // namespace

engine::Routine MoneyUIPosition::Report(engine::Ref<engine::ui::RectTransform> screen,
                                        engine::Ref<engine::Transform> money) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // Both references are read only after the waits, since either object may be gone by then. A
    // lost counter sends no event; a lost screen counts as an empty rect and adds no offset.
    const engine::Transform* counter = money.Get();
    if (!counter) co_return;
    const engine::ui::RectTransform* rect = screen.Get();
    const engine::Rect own = rect ? rect->rect() : engine::Rect{};
    engine::Vector3 point = counter->localPosition();
    // Half the rect is added: on a 1000 by 2000 rect, a local position of (300, 800) becomes (800,
    // 1800). Without a UI camera that point is sent unconverted.
    point.x += own.width / 2.0f;
    point.y += own.height / 2.0f;
    if (const engine::Camera* camera = UICamera()) point = camera->ScreenToViewportPoint(point);
    GameplayEvents::SendMoneyUIPositionEvent(point);
}
