#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasLayer.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PhysicsRaycaster.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// In the order they were enabled; the first is current.
std::vector<EventSystem*> s_enabled;

[[nodiscard]] bool IsHitAt(const GameObject& object, const Vector2& position) {
    const auto graphics = object.GetComponents<Graphic>();
    const bool isTarget = std::any_of(graphics.begin(), graphics.end(), [](const Graphic* graphic) {
        return graphic->raycastTarget() && graphic->isActiveAndEnabled();
    });
    return isTarget && RectTransform::ScreenRectOf(object).Contains(position) &&
           CanvasGroup::EffectOn(object).blocksRaycasts;
}

// Calls visit(object, its canvas) for the UI targets at `position` from the top-most down, while
// it answers true.
template <typename Visit>
void VisitUiTargetsAt(const Vector2& position, Visit&& visit) {
    const std::vector<CanvasLayer> layers = CanvasLayersInDrawOrder();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // A world-space canvas can only be hit through a camera.
        if (layer->canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace) continue;
        for (auto object = layer->objects.rbegin(); object != layer->objects.rend(); ++object)
            if (IsHitAt(**object, position) && !visit(**object, *layer->canvas)) return;
    }
}

[[nodiscard]] GameObject* TopmostTargetAt(const Vector2& position) {
    GameObject* topmost = nullptr;
    VisitUiTargetsAt(position, [&topmost](GameObject& object, const Canvas&) {
        topmost = &object;
        return false;
    });
    return topmost;
}

// The colliders under the pointer, cameras of greater depth first.
void AppendPhysicsHits(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    std::vector<PhysicsRaycaster*> raycasters = PhysicsRaycaster::enabledRaycasters();
    const auto depthOf = [](const PhysicsRaycaster* raycaster) {
        const Camera* camera = raycaster->eventCamera();
        return camera ? camera->depth() : -Mathf::Infinity;
    };
    std::stable_sort(raycasters.begin(), raycasters.end(),
                     [&](const PhysicsRaycaster* a, const PhysicsRaycaster* b) { return depthOf(a) > depthOf(b); });
    for (const PhysicsRaycaster* raycaster : raycasters) raycaster->Raycast(eventData, results);
}

// What a pointer there presses: the top-most UI target, else the first collider.
[[nodiscard]] GameObject* PressedAt(const Vector2& position) {
    if (GameObject* ui = TopmostTargetAt(position)) return ui;
    std::vector<RaycastResult> colliders;
    AppendPhysicsHits({-1, position, position}, colliders);
    return colliders.empty() ? nullptr : colliders.front().gameObject;
}

template <typename Handler>
struct HandlerOn {
    Component* component;
    Handler* handler;
};

// The components of `object` that take Handler's events: enabled behaviours, or any other
// component of an active object.
template <typename Handler>
[[nodiscard]] std::vector<HandlerOn<Handler>> HandlersOn(const GameObject& object) {
    std::vector<HandlerOn<Handler>> handlers;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(component);
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        if (handler && (behaviour ? behaviour->isActiveAndEnabled() : object.activeInHierarchy()))
            handlers.push_back({component, handler});
    }
    return handlers;
}

// `object` or its nearest ancestor with a Handler, or null.
template <typename Handler>
[[nodiscard]] GameObject* HandlingObject(GameObject* object) {
    for (Transform* level = object ? object->transform() : nullptr; level; level = level->parent())
        if (!HandlersOn<Handler>(*level->gameObject()).empty()) return level->gameObject();
    return nullptr;
}

// Each handler runs guarded, so a faulty one neither stops the others nor the frame.
template <typename Handler>
void Send(GameObject* target, void (Handler::*receive)(const PointerEventData&), const char* callback,
          const PointerEventData& eventData) {
    if (!target) return;
    for (const HandlerOn<Handler>& entry : HandlersOn<Handler>(*target)) {
        if (!entry.component->IsAlive()) continue;
        Handler* handler = entry.handler;
        Guarded(entry.component->name(), callback, [&] { (handler->*receive)(eventData); });
    }
}

}  // namespace

EventSystem* EventSystem::current() noexcept { return s_enabled.empty() ? nullptr : s_enabled.front(); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const std::vector<Touch>& touches = Input::touches();
    const auto touch = pointerId < 0 ? touches.begin()
                                     : std::find_if(touches.begin(), touches.end(),
                                                    [pointerId](const Touch& t) { return t.fingerId == pointerId; });
    return touch != touches.end() && TopmostTargetAt(touch->position) != nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const {
    raycastResults.clear();
    VisitUiTargetsAt(eventData.position, [&](GameObject& object, const Canvas& canvas) {
        raycastResults.push_back({&object, &canvas, 0.0f, {}, {}, eventData.position});
        return true;
    });
    AppendPhysicsHits(eventData, raycastResults);
}

void EventSystem::OnEnable() {
    s_enabled.push_back(this);
    m_frameHook = Engine::earlyUpdate().Subscribe([this] { ProcessTouches(); });
}

void EventSystem::OnDisable() {
    std::erase(s_enabled, this);
    m_frameHook.Reset();
    m_presses.clear();
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : Input::touches()) {
        // Checked per touch: a handler may have turned this system off.
        if (current() != this) return;
        if (touch.phase == TouchPhase::Began) {
            Began(touch);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Ended(touch, touch.phase == TouchPhase::Ended);
        }
    }
}

void EventSystem::Began(const Touch& touch) {
    GameObject* hit = PressedAt(touch.position);
    SelectFrom(hit);
    GameObject* downHandler = HandlingObject<IPointerDownHandler>(hit);
    GameObject* clickHandler = HandlingObject<IPointerClickHandler>(hit);
    if (!downHandler && !clickHandler) return;
    std::erase_if(m_presses, [&touch](const Press& press) { return press.pointerId == touch.fingerId; });
    m_presses.push_back({touch.fingerId, touch.position, downHandler ? downHandler : clickHandler, clickHandler});
    Send(downHandler, &IPointerDownHandler::OnPointerDown, "OnPointerDown",
         {touch.fingerId, touch.position, touch.position});
}

void EventSystem::Ended(const Touch& touch, bool mayClick) {
    const auto found = std::find_if(m_presses.begin(), m_presses.end(),
                                    [&touch](const Press& press) { return press.pointerId == touch.fingerId; });
    if (found == m_presses.end()) return;
    const Press press = std::move(*found);
    m_presses.erase(found);
    // What lies under the finger as it lifts, before the up handler changes anything.
    const bool clicks = mayClick && press.clickHandler &&
                        HandlingObject<IPointerClickHandler>(PressedAt(touch.position)) == press.clickHandler;
    const PointerEventData eventData{touch.fingerId, touch.position, press.pressPosition};
    Send(press.pressed.Get(), &IPointerUpHandler::OnPointerUp, "OnPointerUp", eventData);
    if (clicks) Send(press.clickHandler.Get(), &IPointerClickHandler::OnPointerClick, "OnPointerClick", eventData);
}

void EventSystem::SelectFrom(GameObject* hit) {
    GameObject* control = HandlingObject<Selectable>(hit);
    if (control != currentSelectedGameObject()) SetSelectedGameObject(nullptr);
    if (control && HandlersOn<Selectable>(*control).front().handler->IsInteractable()) SetSelectedGameObject(control);
}

}  // namespace engine::ui
