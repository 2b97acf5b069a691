#pragma once
// A sphere of `radius` (0.5 by default) centred `center` from its object's origin. Under an
// uneven scale it stays round, scaled by the largest scale factor.

#include "platform/engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;

    [[nodiscard]] float radius() const noexcept { return m_radius; }
    // A negative radius is logged and refused.
    void SetRadius(float radius);

private:
    [[nodiscard]] detail::Shape Place(const Vector3& position, const Quaternion& rotation,
                                      const Vector3& scale) const override;

    float m_radius = 0.5f;
};

}  // namespace engine
