#pragma once
// A capsule: a cylinder with half-sphere ends, `height` long end to end (2 by default) and of
// `radius` (0.5 by default), along its object's x, y or z axis (`direction` 0, 1 or 2; y by
// default), centred `center` from the object's origin. A height below twice the radius makes
// it a sphere. Under scale, the length follows the scale along its axis and the radius the
// larger of the other two.

#include "platform/engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;

    // Negative values and directions other than 0, 1 and 2 are logged and refused.
    [[nodiscard]] float radius() const noexcept { return m_radius; }
    void SetRadius(float radius);
    [[nodiscard]] float height() const noexcept { return m_height; }
    void SetHeight(float height);
    [[nodiscard]] int direction() const noexcept { return m_direction; }
    void SetDirection(int direction);

private:
    [[nodiscard]] detail::Shape Place(const Vector3& position, const Quaternion& rotation,
                                      const Vector3& scale) const override;

    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

}  // namespace engine
