#include "platform/engine/physics/ColliderTree.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "platform/engine/GameObject.h"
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
// A refitted box also reaches as many steps ahead as this along the collider's last step, as far
// as its own longest side at most: a car driving down its lane then leaves its box every ten steps
// or so instead of every third, and a jump across the world does not stretch a box over it.
constexpr float kStepsAhead = 8.0f;

[[nodiscard]] Box Union(const Box& a, const Box& b) noexcept {
    return {glm::min(a.low, b.low), glm::max(a.high, b.high)};
}

[[nodiscard]] Vector3 CenterOf(const Box& box) noexcept { return (box.low + box.high) * 0.5f; }

// The tight box grown by the move margin, and stretched along `step`, the collider's last move.
[[nodiscard]] Box FatBox(const Box& tight, const Vector3& step = Vector3(0.0f)) noexcept {
    const Vector3 sides = tight.high - tight.low;
    const float longest = std::max({sides.x, sides.y, sides.z});
    const Vector3 ahead = glm::clamp(step * kStepsAhead, -longest, longest);
    return {tight.low - kMoveMargin + glm::min(ahead, 0.0f), tight.high + kMoveMargin + glm::max(ahead, 0.0f)};
}

// A layer as a bit of a mask; none for a number no mask can name.
[[nodiscard]] std::uint32_t LayerBit(const Collider& collider) noexcept {
    const int layer = collider.gameObject()->layer();
    return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
}

}  // namespace

bool Box::Holds(const Box& other) const noexcept {
    return glm::all(glm::lessThanEqual(low, other.low)) && glm::all(glm::lessThanEqual(other.high, high));
}

bool Box::TouchesBall(const Vector3& center, float radius) const noexcept {
    const Vector3 offset = glm::clamp(center, low, high) - center;
    return glm::dot(offset, offset) <= radius * radius;
}

void ColliderTree::Update(const std::vector<Collider*>& colliders, std::uint64_t shapeChanges,
                          std::uint64_t layerChanges) {
    // Neither a shape nor a layer change shows in the transforms, so then every leaf is looked at.
    const bool everyLeaf = shapeChanges != m_shapeChanges || layerChanges != m_layerChanges;
    m_shapeChanges = shapeChanges;
    m_layerChanges = layerChanges;
    if (!m_built) {
        Rebuild(colliders);
    } else if (everyLeaf) {
        for (Leaf& leaf : m_leaves)
            if (Look(leaf, true, colliders)) break;
    } else {
        FollowMoves(colliders);
    }
    Transform::ClearWatchedMoves();
}

void ColliderTree::FollowMoves(const std::vector<Collider*>& colliders) {
    for (const Transform* moved : Transform::watchedMoves()) {
        // A transform's leaves are together from its tag on; a tag from an earlier build, of a
        // transform that has no collider any more, finds none.
        if (!moved) continue;
        for (std::size_t entry = moved->watchTag(); entry < m_leafOf.size() && m_leafOf[entry].first == moved; ++entry)
            if (Look(m_leaves[m_leafOf[entry].second], false, colliders)) return;
    }
}

bool ColliderTree::Look(Leaf& leaf, bool always, const std::vector<Collider*>& colliders) {
    const std::uint64_t version = leaf.transform->worldVersion();
    if (!always && version == leaf.fittedVersion) return false;
    leaf.fittedVersion = version;
    if (!Follow(leaf) || ++m_refits < 4 * m_leaves.size()) return false;
    Rebuild(colliders);
    return true;
}

Box ColliderTree::TightBoxOf(const Collider& collider) {
    const Bounds& bounds = collider.worldBounds();
    const Vector3 margin = kLeafMargin * (1.0f + glm::abs(bounds.center) + bounds.extents);
    return {bounds.min() - margin, bounds.max() + margin};
}

bool ColliderTree::Follow(Leaf& leaf) {
    const Box tight = TightBoxOf(*leaf.collider);
    const Vector3 center = CenterOf(tight);
    const Vector3 step = center - leaf.center;
    leaf.center = center;
    const std::uint32_t layer = LayerBit(*leaf.collider);
    if (leaf.box.Holds(tight) && layer == leaf.layer) return false;
    leaf.box = FatBox(tight, step);
    leaf.layer = layer;
    RefitFrom(leaf.bucket);
    return true;
}

void ColliderTree::Rebuild(const std::vector<Collider*>& colliders) {
    m_leaves.clear();
    m_nodes.clear();
    m_leafOf.clear();
    m_refits = 0;
    m_built = true;
    if (colliders.empty()) return;
    m_leaves.reserve(colliders.size());
    for (std::size_t order = 0; order < colliders.size(); ++order) {
        const Collider& collider = *colliders[order];
        const Transform* transform = collider.transform();
        const Box tight = TightBoxOf(collider);
        m_leaves.push_back({colliders[order], transform, transform->worldVersion(), order, FatBox(tight),
                            CenterOf(tight), LayerBit(collider), 0});
    }
    m_nodes.reserve(2 * (colliders.size() / kBucketSize + 1));
    Split(0, static_cast<std::uint32_t>(m_leaves.size()), 0);
    m_leafOf.reserve(m_leaves.size());
    for (std::uint32_t leaf = 0; leaf < m_leaves.size(); ++leaf) m_leafOf.emplace_back(m_leaves[leaf].transform, leaf);
    std::sort(m_leafOf.begin(), m_leafOf.end(),
              [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
    for (std::size_t entry = m_leafOf.size(); entry-- > 0;)
        m_leaves[m_leafOf[entry].second].collider->transform()->WatchMoves(static_cast<std::uint32_t>(entry));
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
    std::uint32_t layers = 0;
    Vector3 low = begin->center;
    Vector3 high = low;
    for (auto leaf = begin; leaf != end; ++leaf) {
        box = Union(box, leaf->box);
        layers |= leaf->layer;
        low = glm::min(low, leaf->center);
        high = glm::max(high, leaf->center);
    }
    m_nodes[index].box = box;
    m_nodes[index].layers = layers;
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

std::uint32_t ColliderTree::BucketLayers(const Node& bucket) const noexcept {
    std::uint32_t layers = 0;
    for (std::uint32_t leaf = bucket.first; leaf < bucket.first + bucket.count; ++leaf) layers |= m_leaves[leaf].layer;
    return layers;
}

void ColliderTree::RefitFrom(std::uint32_t bucket) {
    std::uint32_t index = bucket;
    Box box = BucketBox(m_nodes[index]);
    std::uint32_t layers = BucketLayers(m_nodes[index]);
    while (true) {
        Node& node = m_nodes[index];
        if (box.low == node.box.low && box.high == node.box.high && layers == node.layers) return;
        node.box = box;
        node.layers = layers;
        if (index == 0) return;
        index = node.parent;
        const Node& left = m_nodes[index + 1];
        const Node& right = m_nodes[m_nodes[index].right];
        box = Union(left.box, right.box);
        layers = left.layers | right.layers;
    }
}

}  // namespace engine::detail
