#pragma once
// A box, `size` across (1 x 1 x 1 by default), centred `center` from its object's origin in
// the object's own axes; it turns and scales with the object.

#include "platform/engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;

    // A negative component counts as its size.
    [[nodiscard]] const Vector3& size() const noexcept { return m_size; }
    void SetSize(const Vector3& size) noexcept { Reshape(m_size, size); }

private:
    [[nodiscard]] detail::Shape Place(const Vector3& position, const Quaternion& rotation,
                                      const Vector3& scale) const override;

    Vector3 m_size{1.0f};
};

}  // namespace engine
