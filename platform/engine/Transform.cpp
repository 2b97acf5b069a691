/*
 * Keeps an object's place in the hierarchy and converts between local and world space. The local
 * position, rotation and scale are the source of truth; the world placement and world matrix are
 * caches, rebuilt through the parent chain when read. A change of local values or parent has to
 * call Moved(), which marks this transform and its descendants stale and lists the watched ones.
 * World-space setters convert into the parent's space first and store only local values. SetParent
 * ties the sibling lists, scene membership and activation together, so its steps depend on their
 * order.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/maths/QuaternionMath.h"

namespace engine {
namespace {
constexpr Vector3 kForward(0.0f, 0.0f, 1.0f);
constexpr Vector3 kRight(1.0f, 0.0f, 0.0f);
constexpr Vector3 kUp(0.0f, 1.0f, 0.0f);

// A zero scale flattens an axis and has no inverse; answering 0 keeps infinities and NaN out of
// the stored values.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

// The round of the watched moves' list: one more each time it is cleared. Transforms start in
// round 0, listed in none.
std::uint64_t s_watchRound = 1;
}  // namespace

// Rebuilds the cached placement if it is stale, first bringing the parent up to date by recursion.
// World scale is a plain per-axis product, which ignores any skew that rotated, unevenly scaled
// parents cause; the position goes through the full matrix and is exact. Under a parent at x 10
// with scale 2, a child at local x 1 lands at x 12.
const Transform::WorldPlacement& Transform::Placement() const {
    if (!m_worldStale) return m_world;
    if (m_parent) {
        const WorldPlacement& parent = m_parent->Placement();
        m_world = {Vector3(m_parent->WorldMatrix() * Vector4(m_localPosition, 1.0f)), parent.rotation * m_localRotation,
                   parent.scale * m_localScale};
    } else {
        m_world = {m_localPosition, m_localRotation, m_localScale};
    }
    m_worldStale = false;
    return m_world;
}

// The matrix has its own stale flag, so reading a root's position does not pay for building a
// matrix.
const Matrix4x4& Transform::WorldMatrix() const {
    if (!m_matrixStale) return m_worldMatrix;
    // Read from right to left: scale, then rotate, then translate. InverseTransformPoint undoes
    // these in the opposite order, so the two must change together.
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                            glm::scale(Matrix4x4(1.0f), m_localScale);
    m_worldMatrix = m_parent ? m_parent->WorldMatrix() * local : local;
    m_matrixStale = false;
    return m_worldMatrix;
}

std::vector<Transform*>& Transform::WatchedMoves() noexcept {
    // Allocated once and not deleted, so a Transform destroyed while statics are being torn down
    // can still reach the list.
    static auto* const moves = new std::vector<Transform*>();
    return *moves;
}

Transform::~Transform() {
    // The slot is set to null, not erased, because erasing would shift the m_listedAt of the
    // transforms behind it. Readers of the list must expect null entries.
    if (Listed()) WatchedMoves()[m_listedAt] = nullptr;
}

bool Transform::Listed() const noexcept { return m_listedRound == s_watchRound; }

void Transform::ClearWatchedMoves() noexcept {
    WatchedMoves().clear();
    // Moving to a new round makes Listed() false for all transforms at once, without visiting
    // them, so their old m_listedAt values are no longer used.
    ++s_watchRound;
}

void Transform::Moved() noexcept { MarkWorldStale(); }

void Transform::MarkWorldStale() noexcept {
    // Stopping here is sound because rebuilding a child's cache also rebuilds one of its parent's;
    // if both are stale here, every descendant is stale already. It also means that several moves
    // with no read between them raise m_worldVersion once, not once per move.
    if (m_worldStale && m_matrixStale) return;
    m_worldStale = m_matrixStale = true;
    ++m_worldVersion;
    if (m_movesWatched && !Listed()) {
        std::vector<Transform*>& moves = WatchedMoves();
        // The index is taken before push_back, so it is the slot this transform is about to fill
        // and the one its destructor clears.
        m_listedAt = moves.size();
        m_listedRound = s_watchRound;
        moves.push_back(this);
    }
    for (Transform* child : m_children) child->MarkWorldStale();
}

Vector3 Transform::position() const { return Placement().position; }

void Transform::SetPosition(const Vector3& position) {
    // Converted through the parent's local values, so setting a position does not rebuild any
    // cache.
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(position) : position;
    Moved();
}

Quaternion Transform::rotation() const { return Placement().rotation; }

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    SetLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalising stops the rounding of many small Rotate calls from building up into a quaternion
    // that is no longer a pure rotation.
    m_localRotation = glm::normalize(rotation);
    Moved();
}

Vector3 Transform::eulerAngles() const { return QuaternionMath::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(QuaternionMath::Euler(degrees)); }
Vector3 Transform::localEulerAngles() const { return QuaternionMath::EulerAngles(m_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    m_localRotation = QuaternionMath::Euler(degrees);
    Moved();
}

Vector3 Transform::lossyScale() const { return Placement().scale; }

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::forward() const { return rotation() * kForward; }
Vector3 Transform::right() const { return rotation() * kRight; }
Vector3 Transform::up() const { return rotation() * kUp; }
void Transform::SetForward(const Vector3& forward) { SetRotation(QuaternionMath::LookRotation(forward, kUp)); }

Matrix4x4 Transform::localToWorldMatrix() const { return WorldMatrix(); }

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return Vector3(WorldMatrix() * Vector4(point, 1.0f)); }

// Goes up to the root by recursion, then works down, taking the point into each level's space.
// With local position x 1, scale 2 and no rotation, a parent-space x of 5 becomes (5 - 1) / 2 = 2.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Undo each level in turn so that a zero scale answers 0 instead of an infinite matrix.
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(point) : point;
    const Vector3 unrotated = glm::inverse(m_localRotation) * (inParent - m_localPosition);
    return {SafeDivide(unrotated.x, m_localScale.x), SafeDivide(unrotated.y, m_localScale.y),
            SafeDivide(unrotated.z, m_localScale.z)};
}

// Uses rotation alone, so the length is kept whatever the scale; TransformVector is the one that
// applies scale.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
    // With w at 0 the matrix's translation drops out, leaving rotation and scale.
    return Vector3(WorldMatrix() * Vector4(vector, 0.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    // Subtracting the converted origin cancels the translation. With local position x 1 and scale
    // 2, a vector of x 4 gives 1.5 - (-0.5) = 2.
    return InverseTransformPoint(vector) - InverseTransformPoint(Vector3(0.0f));
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // In Self space the step is rotated but not scaled, so moving by 1 covers one world unit even
    // on an object of scale 2.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = QuaternionMath::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left, which turns about the world's axes.
        SetLocalRotation(m_localRotation * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion delta = QuaternionMath::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_localRotation * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion delta = QuaternionMath::AngleAxis(degrees, axis);
    // Turns the offset from the pivot and adds it back. Half a turn about y around x 1 takes an
    // object at x 3 to 1 - 2 = -1. The rotation below then turns the object itself by the same
    // amount.
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // With the target at this very position there is no direction to face, so the rotation is left
    // as it is.
    if (glm::dot(direction, direction) > 0.0f) SetRotation(QuaternionMath::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

// Moves this transform and its subtree under another parent, or to the top level for null. The
// refusals come before any change, so a rejected call leaves the hierarchy as it was. Passing the
// current parent does nothing and keeps the sibling order.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // A loop of parents would make the walks up the chain, such as Placement() and root(), run
    // forever.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Debug::LogError("'" + name() + "' cannot become a child of its own descendant '" + parent->name() + "'.");
        return;
    }
    if (parent && !parent->IsAlive()) {
        Debug::LogError("'" + name() + "' cannot become a child of a destroyed object.");
        return;
    }
    // World values must be read before the parent changes, since afterwards they would be worked
    // out from the new one.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    auto& world = detail::World::Current();
    // Siblings() picks its list from m_parent, so the removal has to come before the new parent is
    // assigned.
    std::erase(Siblings(), this);
    m_parent = parent;
    Moved();
    detail::World::HierarchyChanged();
    if (parent) {
        parent->m_children.push_back(this);
        // A child belongs to its parent's scene, so it follows the parent there; without a parent
        // it stays in its present scene.
        world.MoveToScene(*gameObject(), parent->gameObject()->scene().handle());
    } else {
        world.MoveToScene(*gameObject(), gameObject()->scene().handle());
    }

    // Solves for local values that give the old world placement under the new parent: a world
    // scale of 4 under a parent of scale 2 is stored as 2. When false, the local values are kept
    // and the object may jump in the world.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
        SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)});
    }
    // Comes last, once parent, scene and placement are settled. With no parent nothing above can
    // switch the object off, hence true.
    world.ActivationChanged(*gameObject(), parent ? parent->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() {
    Transform* top = this;
    while (top->m_parent) top = top->m_parent;
    return top;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw ZRCore::IndexOutOfRangeException("Transform child out of bounds: " + std::to_string(index));
    return m_children[static_cast<std::size_t>(index)];
}

// Follows a path of names separated by slashes, one level of direct children per segment, and
// takes the first child that matches. "Body/Arm" finds Body here, then Arm under it. An empty path
// gives null rather than this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const auto& kids = current->m_children;
        const auto found =
            std::find_if(kids.begin(), kids.end(), [&](const Transform* t) { return t->name() == segment; });
        if (found == kids.end()) return nullptr;
        current = *found;
        // The last segment leaves an empty path, which ends the loop; a trailing slash does the
        // same, so "Body/" finds Body.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

// Returns the live list that holds this transform: the parent's children, or the scene's roots at
// the top level. Callers edit it in place, so a reference taken before a change of parent refers
// to the old list.
std::vector<Transform*>& Transform::Siblings() const {
    if (m_parent) return m_parent->m_children;
    auto* scene = detail::World::Current().scenes().Find(gameObject()->scene().handle());
    if (!scene) throw ZRCore::InvalidOperationException("'" + name() + "' is in no scene.");
    return scene->roots;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the removal, when the list is one shorter. Index 5 for A in A, B, C becomes 2
    // and gives B, C, A; SetAsLastSibling relies on this, as it passes the full size.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void Transform::DetachChildren() {
    // Walks a copy because each SetParent call removes the child from m_children.
    for (Transform* child : std::vector<Transform*>(m_children)) child->SetParent(nullptr, true);
}

}  // namespace engine
