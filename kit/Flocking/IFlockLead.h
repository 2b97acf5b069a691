#pragma once
// What leads a flock: the object the agents follow.

#include "platform/engine/maths/MathTypes.h"

namespace engine {
class Transform;
}

namespace ZRGameplay {

class IFlockLead {
public:
    [[nodiscard]] virtual engine::Vector3 GetVelocity() const = 0;
    [[nodiscard]] virtual engine::Transform* GetTransform() const = 0;

protected:
    ~IFlockLead() = default;
};

}  // namespace ZRGameplay
