#pragma once
// Lets the event system's pointer reach colliders. On an object with a Camera, it adds the
// colliders under a pointer to the event system's hits, nearest first: those on the layers the
// camera sees and the event mask lets through, up to the far clip plane. Triggers count as
// Physics::queriesHitTriggers says.

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/ui/EventSystem.h"

namespace engine {
class Camera;
}

namespace engine::ui {

struct PointerEventData;

class PhysicsRaycaster final : public MonoBehaviour {
public:
    PhysicsRaycaster() = default;

    // In the order they were enabled.
    [[nodiscard]] static const std::vector<PhysicsRaycaster*>& enabledRaycasters() noexcept;

    // The layers it looks at (bit n: layer n); all by default.
    [[nodiscard]] int eventMask() const noexcept { return m_eventMask; }
    void SetEventMask(int mask) noexcept { m_eventMask = mask; }
    // The enabled camera on the same object; without one nothing is found.
    [[nodiscard]] Camera* eventCamera() const;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_eventMask = ~0;
};

}  // namespace engine::ui
