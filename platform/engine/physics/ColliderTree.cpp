#include "platform/engine/physics/ColliderTree.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Shape.h"

namespace engine::detail {
namespace {

// Colliders per bucket: testing a few boxes in a row is cheaper than descending further.
constexpr std::uint32_t kBucketSize = 4;
// Refits between rebuilds: colliders that move apart stretch the boxes above them, so the tree is
// regrouped now and then.
constexpr int kRefitsPerRebuild = 32;
// Leaf boxes are grown by this much (and by as much again per unit of their size) so that
// rounding in the box test never drops a shape that the exact test would hit.
constexpr float kLeafMargin = 1e-4f;

[[nodiscard]] Box Union(const Box& a, const Box& b) noexcept {
    return {glm::min(a.low, b.low), glm::max(a.high, b.high)};
}

}  // namespace

bool Box::MetByRay(const Vector3& origin, const Vector3& direction, float reach, float margin) const noexcept {
    float enter = 0.0f;
    float exit = reach;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = this->low[axis] - margin;
        const float high = this->high[axis] + margin;
        if (direction[axis] == 0.0f) {
            if (origin[axis] < low || origin[axis] > high) return false;
            continue;
        }
        const float inverse = 1.0f / direction[axis];
        float near = (low - origin[axis]) * inverse;
        float far = (high - origin[axis]) * inverse;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    return true;
}

bool Box::TouchesBall(const Vector3& center, float radius) const noexcept {
    const Vector3 offset = glm::clamp(center, low, high) - center;
    return glm::dot(offset, offset) <= radius * radius;
}

void ColliderTree::Update(const std::vector<Collider*>& colliders, std::uint64_t changes) {
    if (m_built && changes == m_changes) return;
    if (!m_built || ++m_refits >= kRefitsPerRebuild) {
        Rebuild(colliders);
    } else {
        Refit();
    }
    m_changes = changes;
}

Box ColliderTree::BoxOf(const Collider& collider) {
    const Bounds bounds = BoundsOf(collider.worldShape());
    const Vector3 margin = kLeafMargin * (1.0f + glm::abs(bounds.center) + bounds.extents);
    return {bounds.min() - margin, bounds.max() + margin};
}

void ColliderTree::Rebuild(const std::vector<Collider*>& colliders) {
    m_leaves.clear();
    m_nodes.clear();
    m_refits = 0;
    m_built = true;
    if (colliders.empty()) return;
    m_leaves.reserve(colliders.size());
    for (std::size_t order = 0; order < colliders.size(); ++order) {
        const Box box = BoxOf(*colliders[order]);
        m_leaves.push_back({colliders[order], order, box, (box.low + box.high) * 0.5f});
    }
    m_nodes.reserve(2 * (colliders.size() / kBucketSize + 1));
    Split(0, static_cast<std::uint32_t>(m_leaves.size()));
}

// Makes the node over the leaves [first, first + count), halving them at the median of their
// centres along the axis the centres spread most on; answers the node's index.
std::size_t ColliderTree::Split(std::uint32_t first, std::uint32_t count) {
    const std::size_t index = m_nodes.size();
    m_nodes.emplace_back();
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
        return index;
    }
    const Vector3 spread = high - low;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const std::uint32_t half = count / 2;
    std::nth_element(begin, begin + half, end,
                     [axis](const Leaf& a, const Leaf& b) { return a.center[axis] < b.center[axis]; });
    Split(first, half);
    const std::size_t right = Split(first + half, count - half);
    m_nodes[index].right = right;
    return index;
}

// Children come after their parent, so a backward pass sees every child before its parent.
void ColliderTree::Refit() {
    for (Leaf& leaf : m_leaves) leaf.box = BoxOf(*leaf.collider);
    for (std::size_t i = m_nodes.size(); i-- > 0;) {
        Node& node = m_nodes[i];
        if (node.count == 0) {
            node.box = Union(m_nodes[i + 1].box, m_nodes[node.right].box);
            continue;
        }
        node.box = m_leaves[node.first].box;
        for (std::uint32_t leaf = node.first + 1; leaf < node.first + node.count; ++leaf)
            node.box = Union(node.box, m_leaves[leaf].box);
    }
}

}  // namespace engine::detail
