#pragma once
// The broad phase of the scene queries: a tree of boxes over every collider, so that a ray, a
// swept sphere or a sphere visits only the colliders whose boxes it reaches.
//
// The tree is built over the colliders in creation order, each leaf keeping its collider's place
// in that order so that queries can answer in it. Update brings it up to date before a query:
// nothing to do while no transform and no collider shape has changed; the boxes refit to where
// the colliders are when something moved; a rebuild when colliders joined or left, or after
// enough refits that the boxes of moving colliders have spread apart. Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/MathTypes.h"

namespace engine {
class Collider;
}

namespace engine::detail {

// An axis-aligned box by its corners, the form the traversal tests fastest.
struct Box {
    Vector3 low{0.0f};
    Vector3 high{0.0f};

    // Whether the segment from origin along the unit direction, over [0, reach], meets the box
    // grown by `margin` on every side.
    [[nodiscard]] bool MetByRay(const Vector3& origin, const Vector3& direction, float reach,
                                float margin) const noexcept;
    // Whether the ball touches the box.
    [[nodiscard]] bool TouchesBall(const Vector3& center, float radius) const noexcept;
};

class ColliderTree {
public:
    // Colliders joined or left: the next Update rebuilds.
    void Invalidate() noexcept { m_built = false; }
    // Brings the tree to the colliders' current placement; `changes` counts every change of a
    // transform or a collider shape there has been, so an unchanged count means nothing moved.
    void Update(const std::vector<Collider*>& colliders, std::uint64_t changes);

    // Calls visit(collider, its place in creation order) for each collider whose box, and every
    // box above it, satisfies reaches(box). `reaches` is asked afresh at each box, so a query may
    // narrow it as it goes (the nearest hit so far).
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
        std::size_t order;
        Box box;
        Vector3 center;
    };
    // A branch has count 0, its left child right after it and its right child at `right`; a
    // bucket holds the leaves [first, first + count).
    struct Node {
        Box box;
        std::size_t right = 0;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Rebuild(const std::vector<Collider*>& colliders);
    void Refit();
    std::size_t Split(std::uint32_t first, std::uint32_t count);
    [[nodiscard]] static Box BoxOf(const Collider& collider);

    std::vector<Leaf> m_leaves;
    std::vector<Node> m_nodes;
    bool m_built = false;
    std::uint64_t m_changes = 0;
    int m_refits = 0;
};

}  // namespace engine::detail
