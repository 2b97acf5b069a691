#pragma once
// The broad phase of the scene queries: a tree of boxes over every collider, so that a ray, a
// swept sphere or a sphere visits only the colliders whose boxes it reaches.
//
// The tree is built over the colliders in creation order, each leaf keeping its collider's place
// in that order so that queries can answer in it. A leaf's box is its collider's box grown by a
// margin and, once refitted, stretched ahead along the collider's last move, so that the small
// moves of the next steps stay inside it; every box also keeps the layers of the
// colliders below it, so that a query skips what sits on layers it does not ask for. Update brings
// the tree up to date before a query: only the leaves whose transforms went stale since the last
// update are looked at (the transforms list themselves as they go stale), and only one that left
// its box is refitted, with the boxes above it; every leaf when a collider's shape or an object's
// layer changed; a rebuild when colliders joined or left, or after four times as many refits as there are
// leaves, as moving colliders spread the boxes above them apart. Main thread only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/maths/MathTypes.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace engine::detail {

// An axis-aligned box by its corners, the form the traversal tests fastest.
struct Box {
    Vector3 low{0.0f};
    Vector3 high{0.0f};

    // Whether the segment from origin along the unit direction, over [0, reach], meets the box
    // grown by `margin` on every side. `inverse` holds 1 / direction on each axis where the
    // direction is not 0, worked out once for the many boxes a query tests.
    // Inline: a cast tests a score of boxes.
    [[nodiscard]] bool MetByRay(const Vector3& origin, const Vector3& direction, const Vector3& inverse, float reach,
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
    // Whether the boxes share a point, faces included. Inline: the sweep tests every close pair.
    [[nodiscard]] bool Overlaps(const Box& other) const noexcept {
        return low.x <= other.high.x && low.y <= other.high.y && low.z <= other.high.z && other.low.x <= high.x &&
               other.low.y <= high.y && other.low.z <= high.z;
    }
    // Whether the other box lies wholly inside this one.
    [[nodiscard]] bool Holds(const Box& other) const noexcept;
    // Whether the ball touches the box.
    [[nodiscard]] bool TouchesBall(const Vector3& center, float radius) const noexcept;
};

class ColliderTree {
public:
    // Colliders joined or left: the next Update rebuilds.
    void Invalidate() noexcept { m_built = false; }
    // Brings the tree to the colliders' current placement. `shapeChanges` counts every change of
    // a collider's shape and `layerChanges` every change of an object's layer there has been, so
    // an unchanged count means nothing of that kind happened.
    void Update(const std::vector<Collider*>& colliders, std::uint64_t shapeChanges, std::uint64_t layerChanges);

    // Calls visit(collider, its place in creation order) for each collider on one of `layers`
    // (bit n: layer n) whose box, and every box above it, satisfies reaches(box). `reaches` is
    // asked afresh at each box, so a query may narrow it as it goes (the nearest hit so far). A
    // box may hold more than its collider, never less.
    template <typename Reaches, typename Visitor>
    void Visit(std::uint32_t layers, Reaches&& reaches, Visitor&& visit) const {
        if (m_nodes.empty()) return;
        // The tree is balanced, so its depth stays near log2 of the leaves.
        std::size_t stack[64];
        std::size_t depth = 0;
        stack[depth++] = 0;
        while (depth > 0) {
            const std::size_t index = stack[--depth];
            const Node& node = m_nodes[index];
            if ((node.layers & layers) == 0 || !reaches(node.box)) continue;
            if (node.count == 0) {
                stack[depth++] = node.right;
                stack[depth++] = index + 1;
                continue;
            }
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
                const Leaf& leaf = m_leaves[i];
                if ((leaf.layer & layers) != 0 && reaches(leaf.box)) visit(*leaf.collider, leaf.order);
            }
        }
    }

private:
    struct Leaf {
        Collider* collider;
        const Transform* transform;
        std::uint64_t fittedVersion;  // the transform's world version the box was last checked at
        std::size_t order;
        Box box;
        Vector3 center;        // of its collider's box when it was last looked at
        std::uint32_t layer;   // its object's layer, as a bit
        std::uint32_t bucket;  // the node that holds it
    };
    // A branch has count 0, its left child right after it and its right child at `right`; a
    // bucket holds the leaves [first, first + count). The root is its own parent.
    struct Node {
        Box box;
        std::uint32_t layers = 0;  // of every leaf below
        std::size_t right = 0;
        std::uint32_t parent = 0;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Rebuild(const std::vector<Collider*>& colliders);
    std::size_t Split(std::uint32_t first, std::uint32_t count, std::uint32_t parent);
    // Looks at the leaves of the transforms listed as moved.
    void FollowMoves(const std::vector<Collider*>& colliders);
    // Looks at the leaf again if its transform moved since it was last looked at, or at once when
    // `always`; answers whether that used up the refits and the tree was rebuilt.
    bool Look(Leaf& leaf, bool always, const std::vector<Collider*>& colliders);
    // Refits the leaf if its collider left its box or changed layer; answers whether it did.
    bool Follow(Leaf& leaf);
    // Refits the boxes from the bucket up to the root, stopping where a box comes out unchanged.
    void RefitFrom(std::uint32_t bucket);
    [[nodiscard]] Box BucketBox(const Node& bucket) const noexcept;
    [[nodiscard]] std::uint32_t BucketLayers(const Node& bucket) const noexcept;
    [[nodiscard]] static Box TightBoxOf(const Collider& collider);

    std::vector<Leaf> m_leaves;
    std::vector<Node> m_nodes;
    // Each leaf's index by its transform, sorted by the transform's address: a transform's tag is
    // the first of its entries.
    std::vector<std::pair<const Transform*, std::uint32_t>> m_leafOf;
    bool m_built = false;
    std::uint64_t m_shapeChanges = 0;
    std::uint64_t m_layerChanges = 0;
    std::size_t m_refits = 0;
};

}  // namespace engine::detail
