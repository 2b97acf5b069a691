#pragma once
// What the touch controls steer. The three controllable interfaces share one shape but stay
// distinct types, so an object opts in to each control separately. A control keeps its driven
// object through an InterfaceRef, so a driven object destroyed without deregistering is simply
// no longer called.

#include "platform/engine/InterfaceRef.h"
#include "platform/engine/maths/MathTypes.h"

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

}  // namespace ZRGameplay
