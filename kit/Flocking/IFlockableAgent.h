#pragma once
// What a flock agent moves: it is handed the agent's velocity every frame.

#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

class IFlockableAgent {
public:
    virtual void SetVelocity(const engine::Vector3& velocity) = 0;
    [[nodiscard]] virtual engine::Vector3 GetCurrentVelocity() const = 0;

protected:
    ~IFlockableAgent() = default;
};

}  // namespace ZRGameplay
