#pragma once
// The broad phase of the scene queries: a tree of boxes over every collider, so that a ray, a
// swept sphere or a sphere visits only the colliders whose boxes it reaches.
//
// The tree is built over the colliders in creation order, each leaf keeping its collider's place
// in that order so that queries can answer in it. A leaf's box is its collider's box grown by a
// margin, so that the small moves of a step stay inside it. Update brings the tree up to date
// before a query: nothing to do while no transform and no collider shape has changed; otherwise
// only the leaves whose transforms moved are looked at, and only one that left its box is
// refitted, with the boxes above it; a rebuild when colliders joined or left, or after as many
// refits as there are leaves, as moving colliders spread the boxes above them apart. Main
// thread only.

#include <cstddef>
#include <cstdint>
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
    [[nodiscard]] bool MetByRay(const Vector3& origin, const Vector3& direction, const Vector3& inverse, float reach,
                                float margin) const noexcept;
    // Whether the other box lies wholly inside this one.
    [[nodiscard]] bool Holds(const Box& other) const noexcept;
    // Whether the ball touches the box.
    [[nodiscard]] bool TouchesBall(const Vector3& center, float radius) const noexcept;
};

class ColliderTree {
public:
    // Colliders joined or left: the next Update rebuilds.
    void Invalidate() noexcept { m_built = false; }
    // Brings the tree to the colliders' current placement. `moves` counts every move of a
    // transform and `shapeChanges` every change of a collider's shape there has been, so an
    // unchanged count means nothing of that kind happened.
    void Update(const std::vector<Collider*>& colliders, std::uint64_t moves, std::uint64_t shapeChanges);

    // Calls visit(collider, its place in creation order) for each collider whose box, and every
    // box above it, satisfies reaches(box). `reaches` is asked afresh at each box, so a query may
    // narrow it as it goes (the nearest hit so far). A box may hold more than its collider, never
    // less.
    template <typename Reaches, typename Visitor>
    void Visit(Reaches&& reaches, Visitor&& visit) const {
        if (m_nodes.empty()) return;
        // The tree is balanced, so its depth stays near log2 of the leaves.
        std::size_t stack[64];
        std::size_t depth = 0;
        stack[depth++] = 0;
        while (depth > 0) {
            const std::size_t index = stack[--depth];
            const Node& node = m_nodes[index];
            if (!reaches(node.box)) continue;
            if (node.count == 0) {
                stack[depth++] = node.right;
                stack[depth++] = index + 1;
                continue;
            }
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
                const Leaf& leaf = m_leaves[i];
                if (reaches(leaf.box)) visit(*leaf.collider, leaf.order);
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
        Vector3 center;
        std::uint32_t bucket;  // the node that holds it
    };
    // A branch has count 0, its left child right after it and its right child at `right`; a
    // bucket holds the leaves [first, first + count). The root is its own parent.
    struct Node {
        Box box;
        std::size_t right = 0;
        std::uint32_t parent = 0;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Rebuild(const std::vector<Collider*>& colliders);
    std::size_t Split(std::uint32_t first, std::uint32_t count, std::uint32_t parent);
    // Refits the leaf if its collider left its box; answers whether it did.
    bool Follow(Leaf& leaf);
    // Refits the boxes from the bucket up to the root, stopping where a box comes out unchanged.
    void RefitFrom(std::uint32_t bucket);
    [[nodiscard]] Box BucketBox(const Node& bucket) const noexcept;
    [[nodiscard]] static Box TightBoxOf(const Collider& collider);

    std::vector<Leaf> m_leaves;
    std::vector<Node> m_nodes;
    bool m_built = false;
    std::uint64_t m_moves = 0;
    std::uint64_t m_shapeChanges = 0;
    std::size_t m_refits = 0;
};

}  // namespace engine::detail
