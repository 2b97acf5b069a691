#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy. Left-handed, y up,
// z forward; Euler angles in degrees, applied Z, then X, then Y, and read back in [0, 360).
//
// The world placement (matrix, position, rotation, scale) is worked out when first read after a
// move and kept: a change of the local placement or of the parent marks it, and that of every
// descendant, out of date. Main thread only, as the rest of the hierarchy.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {

namespace detail {
class World;
}

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] const Vector3& localPosition() const noexcept { return m_localPosition; }
    void SetLocalPosition(const Vector3& position) noexcept {
        m_localPosition = position;
        Moved();
    }
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    [[nodiscard]] const Quaternion& localRotation() const noexcept { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    [[nodiscard]] Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    [[nodiscard]] Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    [[nodiscard]] const Vector3& localScale() const noexcept { return m_localScale; }
    void SetLocalScale(const Vector3& scale) noexcept {
        m_localScale = scale;
        Moved();
    }
    // World scale, ignoring the skew that rotated parents with uneven scale would add.
    [[nodiscard]] Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    [[nodiscard]] Vector3 forward() const;
    [[nodiscard]] Vector3 right() const;
    [[nodiscard]] Vector3 up() const;
    void SetForward(const Vector3& forward);

    [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 worldToLocalMatrix() const;
    [[nodiscard]] Vector3 TransformPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& point) const;
    // Directions rotate only; vectors also scale.
    [[nodiscard]] Vector3 TransformDirection(const Vector3& direction) const;
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& direction) const;
    [[nodiscard]] Vector3 TransformVector(const Vector3& vector) const;
    [[nodiscard]] Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));

    [[nodiscard]] Transform* parent() const noexcept { return m_parent; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept. The
    // object joins its new parent's scene. A parent inside this object's own subtree is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform* root();
    [[nodiscard]] int childCount() const noexcept { return static_cast<int>(m_children.size()); }
    // Throws IndexOutOfRangeException for an index outside [0, childCount).
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& children() const noexcept { return m_children; }
    // A direct child by name, or a path of names below this transform ("Panel/Button").
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void DetachChildren();

    // Engine side: changes whenever this transform's world placement may have changed (a move of
    // it or of an ancestor), so an unchanged version means a placement read before still holds.
    [[nodiscard]] std::uint64_t worldVersion() const noexcept { return m_worldVersion; }
    // Engine side: a watched transform is listed once each time its world placement goes out of
    // date, so that the physics' query tree looks at what moved and nothing else; the tree tags
    // it with where it keeps the transform's leaves. A transform freed while listed leaves a null
    // in its place.
    void WatchMoves(std::uint32_t tag) noexcept {
        m_movesWatched = true;
        m_watchTag = tag;
    }
    [[nodiscard]] std::uint32_t watchTag() const noexcept { return m_watchTag; }
    [[nodiscard]] static const std::vector<Transform*>& watchedMoves() noexcept { return WatchedMoves(); }
    static void ClearWatchedMoves() noexcept;

private:
    friend class detail::World;
    struct WorldPlacement {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
    };

    [[nodiscard]] std::vector<Transform*>& Siblings() const;
    [[nodiscard]] const WorldPlacement& Placement() const;
    // Worked out apart from the placement: most reads of a moving object want only its position.
    [[nodiscard]] const Matrix4x4& WorldMatrix() const;
    // The local placement or the parent changed.
    void Moved() noexcept;
    void MarkWorldStale() noexcept;

    // Laid out so that what a move and the next read of a root object touch (the local and world
    // placement, the flags, the version, the watch list's place) shares as few cache lines as it
    // can: a step of a road of cars moves thousands of them; the matrix, read less, comes last.
    Vector3 m_localPosition{0.0f};
    // Kept so that a wholly stale transform's descendants are all wholly stale: marking stops at
    // one already so.
    mutable bool m_worldStale = true;
    mutable bool m_matrixStale = true;
    bool m_movesWatched = false;
    Quaternion m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_localScale{1.0f};
    std::uint32_t m_watchTag = 0;
    Transform* m_parent = nullptr;
    // Raised each time the world placement goes out of date; since reading a transform reads its
    // ancestors, a move always reaches the descendants that were read since their last raise.
    std::uint64_t m_worldVersion = 0;
    mutable WorldPlacement m_world;
    // Its place in WatchedMoves(), which holds it while m_listedRound is the list's round: a clear
    // of the list starts a new round rather than visiting every transform it held.
    std::size_t m_listedAt = 0;
    std::uint64_t m_listedRound = 0;
    std::vector<Transform*> m_children;
    mutable Matrix4x4 m_worldMatrix{1.0f};
    [[nodiscard]] bool Listed() const noexcept;
    // Never freed: transforms may be freed as the process exits, after every other static has gone.
    [[nodiscard]] static std::vector<Transform*>& WatchedMoves() noexcept;
};

}  // namespace engine
