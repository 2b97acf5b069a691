#pragma once
// What the touch controls steer. The three controllable interfaces share one shape but stay
// distinct types, so an object opts in to each control separately. A control keeps its driven
// object through an InterfaceRef, so a driven object destroyed without deregistering is simply
// no longer called.

#include <memory>

#include "platform/engine/MathTypes.h"
#include "platform/engine/Object.h"

namespace ZRGameplay {

class DragControl;
class OffsetControl;
class VirtualJoystick;

template <typename Control>
class IControllable {
public:
    // The control's vector: the drag since the last frame, the offset from the press, or the stick.
    virtual void ControlChanged(engine::Vector2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;

protected:
    ~IControllable() = default;
};

using IDragControllable = IControllable<DragControl>;
using IOffsetControllable = IControllable<OffsetControl>;
using IJoyControllable = IControllable<VirtualJoystick>;

// An interface pointer that turns null once the engine object behind it is destroyed. A target
// that is no engine object is owned by the caller and counts as alive.
template <typename Interface>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(Interface* target)  // NOLINT(google-explicit-constructor): converts like a pointer
        : m_target(target), m_life(LifeOf(target)) {}

    [[nodiscard]] Interface* Get() const noexcept {
        return m_target && (!m_life || m_life->alive) ? m_target : nullptr;
    }

private:
    [[nodiscard]] static std::shared_ptr<engine::ObjectLife> LifeOf(Interface* target) {
        const auto* object = dynamic_cast<const engine::Object*>(target);
        return object ? object->Life() : nullptr;
    }

    Interface* m_target = nullptr;
    std::shared_ptr<engine::ObjectLife> m_life;
};

}  // namespace ZRGameplay
