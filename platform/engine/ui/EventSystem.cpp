#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasLayer.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"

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

[[nodiscard]] GameObject* TopmostTargetAt(const Vector2& position) {
    const std::vector<CanvasLayer> layers = CanvasLayersInDrawOrder();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // A world-space canvas can only be hit through a camera.
        if (layer->canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace) continue;
        for (auto object = layer->objects.rbegin(); object != layer->objects.rend(); ++object)
            if (IsHitAt(**object, position)) return *object;
    }
    return nullptr;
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
        detail::World::Guard(*entry.component, callback, [&] { (handler->*receive)(eventData); });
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
    GameObject* hit = TopmostTargetAt(touch.position);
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
                        HandlingObject<IPointerClickHandler>(TopmostTargetAt(touch.position)) == press.clickHandler;
    const PointerEventData eventData{touch.fingerId, touch.position, press.pressPosition};
    Send(press.pressed.Get(), &IPointerUpHandler::OnPointerUp, "OnPointerUp", eventData);
    if (clicks) Send(press.clickHandler.Get(), &IPointerClickHandler::OnPointerClick, "OnPointerClick", eventData);
}

}  // namespace engine::ui
