#include "platform/engine/physics/ColliderTree.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Shape.h"

namespace engine::detail {
namespace {

// Colliders per bucket: testing a few boxes in a row is cheaper than descending further.
constexpr std::uint32_t kBucketSize = 4;
// Leaf boxes are grown by this much (and by as much again per unit of their size) so that
// rounding in the box test never drops a shape that the exact test would hit.
constexpr float kLeafMargin = 1e-4f;
// And by this much more, so that a collider moving a car's step or two stays inside its box
// and costs no refit; a query then tests a few more exact shapes, which answer the same.
constexpr float kMoveMargin = 0.5f;

[[nodiscard]] Box Union(const Box& a, const Box& b) noexcept {
    return {glm::min(a.low, b.low), glm::max(a.high, b.high)};
}

[[nodiscard]] Box FatBox(const Box& tight) noexcept {
    return {tight.low - kMoveMargin, tight.high + kMoveMargin};
}

}  // namespace

bool Box::MetByRay(const Vector3& origin, const Vector3& direction, const Vector3& inverse, float reach,
                   float margin) const noexcept {
    float enter = 0.0f;
    float exit = reach;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = this->low[axis] - margin;
        const float high = this->high[axis] + margin;
        if (direction[axis] == 0.0f) {
            if (origin[axis] < low || origin[axis] > high) return false;
            continue;
        }
        float near = (low - origin[axis]) * inverse[axis];
        float far = (high - origin[axis]) * inverse[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    return true;
}

bool Box::Holds(const Box& other) const noexcept {
    return glm::all(glm::lessThanEqual(low, other.low)) && glm::all(glm::lessThanEqual(other.high, high));
}

bool Box::TouchesBall(const Vector3& center, float radius) const noexcept {
    const Vector3 offset = glm::clamp(center, low, high) - center;
    return glm::dot(offset, offset) <= radius * radius;
}

void ColliderTree::Update(const std::vector<Collider*>& colliders, std::uint64_t moves, std::uint64_t shapeChanges) {
    if (!m_built) {
        Rebuild(colliders);
    } else if (moves != m_moves || shapeChanges != m_shapeChanges) {
        // A shape change does not show in the transform's version, so then every leaf is checked.
        const bool everyLeaf = shapeChanges != m_shapeChanges;
        for (Leaf& leaf : m_leaves) {
            const std::uint64_t version = leaf.transform->worldVersion();
            if (!everyLeaf && version == leaf.fittedVersion) continue;
            leaf.fittedVersion = version;
            if (Follow(leaf) && ++m_refits >= m_leaves.size()) {
                Rebuild(colliders);
                break;
            }
        }
    }
    m_moves = moves;
    m_shapeChanges = shapeChanges;
}

Box ColliderTree::TightBoxOf(const Collider& collider) {
    const Bounds bounds = BoundsOf(collider.worldShape());
    const Vector3 margin = kLeafMargin * (1.0f + glm::abs(bounds.center) + bounds.extents);
    return {bounds.min() - margin, bounds.max() + margin};
}

bool ColliderTree::Follow(Leaf& leaf) {
    const Box tight = TightBoxOf(*leaf.collider);
    if (leaf.box.Holds(tight)) return false;
    leaf.box = FatBox(tight);
    leaf.center = (tight.low + tight.high) * 0.5f;
    RefitFrom(leaf.bucket);
    return true;
}

void ColliderTree::Rebuild(const std::vector<Collider*>& colliders) {
    m_leaves.clear();
    m_nodes.clear();
    m_refits = 0;
    m_built = true;
    if (colliders.empty()) return;
    m_leaves.reserve(colliders.size());
    for (std::size_t order = 0; order < colliders.size(); ++order) {
        const Collider& collider = *colliders[order];
        const Transform* transform = collider.transform();
        const Box tight = TightBoxOf(collider);
        m_leaves.push_back({colliders[order], transform, transform->worldVersion(), order, FatBox(tight),
                            (tight.low + tight.high) * 0.5f, 0});
    }
    m_nodes.reserve(2 * (colliders.size() / kBucketSize + 1));
    Split(0, static_cast<std::uint32_t>(m_leaves.size()), 0);
}

// Makes the node over the leaves [first, first + count), halving them at the median of their
// centres along the axis the centres spread most on; answers the node's index.
std::size_t ColliderTree::Split(std::uint32_t first, std::uint32_t count, std::uint32_t parent) {
    const auto index = static_cast<std::uint32_t>(m_nodes.size());
    m_nodes.emplace_back();
    m_nodes[index].parent = parent;
    const auto begin = m_leaves.begin() + first;
    const auto end = begin + count;
    Box box = begin->box;
    Vector3 low = begin->center;
    Vector3 high = low;
    for (auto leaf = begin; leaf != end; ++leaf) {
        box = Union(box, leaf->box);
        low = glm::min(low, leaf->center);
        high = glm::max(high, leaf->center);
    }
    m_nodes[index].box = box;
    if (count <= kBucketSize) {
        m_nodes[index].first = first;
        m_nodes[index].count = count;
        for (auto leaf = begin; leaf != end; ++leaf) leaf->bucket = index;
        return index;
    }
    const Vector3 spread = high - low;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const std::uint32_t half = count / 2;
    std::nth_element(begin, begin + half, end,
                     [axis](const Leaf& a, const Leaf& b) { return a.center[axis] < b.center[axis]; });
    Split(first, half, index);
    const std::size_t right = Split(first + half, count - half, index);
    m_nodes[index].right = right;
    return index;
}

Box ColliderTree::BucketBox(const Node& bucket) const noexcept {
    Box box = m_leaves[bucket.first].box;
    for (std::uint32_t leaf = bucket.first + 1; leaf < bucket.first + bucket.count; ++leaf)
        box = Union(box, m_leaves[leaf].box);
    return box;
}

void ColliderTree::RefitFrom(std::uint32_t bucket) {
    std::uint32_t index = bucket;
    Box box = BucketBox(m_nodes[index]);
    while (true) {
        Node& node = m_nodes[index];
        if (box.low == node.box.low && box.high == node.box.high) return;
        node.box = box;
        if (index == 0) return;
        index = node.parent;
        const Node& branch = m_nodes[index];
        box = Union(m_nodes[index + 1].box, m_nodes[branch.right].box);
    }
}

}  // namespace engine::detail
