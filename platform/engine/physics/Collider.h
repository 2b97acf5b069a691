#pragma once
// Base of the box, sphere and capsule colliders. A collider is placed by its object's Transform,
// read afresh by every query and every physics step, so moving the transform moves the
// collider. It takes part while it is enabled and its object is active.
//
// A trigger reports what overlaps it (OnTriggerEnter, OnTriggerStay, OnTriggerExit) and stops
// nothing; a solid collider reports collisions with dynamic bodies and pushes them out. Either
// needs a Rigidbody on one side of the pair: colliders without one never meet each other, nor
// do two colliders of the same body.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/Shape.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool enabled() const noexcept { return m_enabled; }
    void SetEnabled(bool enabled) noexcept { m_enabled = enabled; }
    [[nodiscard]] bool isActiveAndEnabled() const noexcept;
    [[nodiscard]] bool isTrigger() const noexcept { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger) noexcept { m_isTrigger = isTrigger; }
    // The shape's centre, from the object's origin in the object's own axes.
    [[nodiscard]] const Vector3& center() const noexcept { return m_center; }
    void SetCenter(const Vector3& center) noexcept { Reshape(m_center, center); }

    // The body the collider moves with: on its own object or the nearest ancestor; null if none.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    // The world box around the collider; all zero while the collider takes no part.
    [[nodiscard]] Bounds bounds() const;
    // The point of the collider nearest to `position`: the position itself when it is inside.
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& position) const;

    // Engine side: the collider in world space where its transform is, or where it would be
    // with its transform at `position` and `rotation` (its scale kept).
    [[nodiscard]] const detail::Shape& worldShape() const;
    // The box around worldShape(), kept with it.
    [[nodiscard]] const Bounds& worldBounds() const;
    [[nodiscard]] detail::Shape ShapeAt(const Vector3& position, const Quaternion& rotation) const;

protected:
    Collider();
    [[nodiscard]] virtual detail::Shape Place(const Vector3& position, const Quaternion& rotation,
                                              const Vector3& scale) const = 0;
    // Sets a field of the shape.
    template <typename T>
    void Reshape(T& field, const T& value) noexcept {
        field = value;
        m_placedAt.reset();
        ShapeChanged();
    }
    // Setters' check: logs `problem` and answers false unless `valid`.
    [[nodiscard]] bool Accepts(bool valid, std::string_view problem) const;
    // Where the centre lands in the world for a transform at that pose and scale.
    [[nodiscard]] Vector3 PlacedCenter(const Vector3& position, const Quaternion& rotation,
                                       const Vector3& scale) const noexcept;

private:
    void ShapeChanged() noexcept;
    // Moves the kept shape and its box to a new centre; answers false for a shape whose other
    // parts depend on where it is.
    bool MoveCenter(const Vector3& center) const;

    bool m_enabled = true;
    bool m_isTrigger = false;
    Vector3 m_center{0.0f};
    // The world shape is kept for the transform's world version it was made at, so that the many
    // queries of a step between two moves place each collider once (main thread only, as all of
    // physics).
    mutable std::optional<std::uint64_t> m_placedAt;
    mutable detail::Shape m_placedShape;
    mutable Bounds m_placedBounds;
    // The rotation and scale of that placement: a move that keeps both (a car along its lane)
    // moves a box or a sphere by its centre alone, and keeps the rest of it and its box's size.
    mutable Quaternion m_placedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 m_placedScale{1.0f};
    // The attached body as found at that count of hierarchy changes: every physics step asks.
    mutable std::optional<std::uint64_t> m_bodyFoundAt;
    mutable Rigidbody* m_body = nullptr;
};

}  // namespace engine
