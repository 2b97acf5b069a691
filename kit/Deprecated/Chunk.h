#pragma once
// Kept for older levels, no longer used: a piece of level with an end point and an end direction,
// both in the piece's own axes. Main thread only.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplayDeprecated {

class Chunk : public engine::MonoBehaviour {
public:
    // Turned by the object's rotation.
    [[nodiscard]] engine::Vector3 EndPoint() const;
    [[nodiscard]] engine::Vector3 EndPointForward() const;
    void SetEndPoint(const engine::Vector3& endPoint) noexcept { m_endPoint = endPoint; }
    // Destroys the piece's object.
    void HandleCleanChunks();

    // Scene data.
    void SetEndPointForward(const engine::Vector3& forward) noexcept { m_endPointForward = forward; }

private:
    engine::Vector3 m_endPoint{0.0f};
    engine::Vector3 m_endPointForward{0.0f, 0.0f, 1.0f};
};

}  // namespace ZRGameplayDeprecated
