#pragma once
// The overlap test for placing objects among others already placed.

#include <vector>

namespace engine {
class GameObject;
}

class CollisionHelper {
public:
    CollisionHelper() = delete;

    // Whether the target's collider penetrates the collider of any listed object (other than the
    // target, and missing ones left out) nearer to it than `distance`, all where they stand now.
    // A target without a collider counts as intersecting, so nothing is placed where it cannot be
    // checked; listed objects without a collider are passed over.
    [[nodiscard]] static bool DoesIntersectWithOtherSpawnedObjects(
        const engine::GameObject* target, const std::vector<engine::GameObject*>& objectsToCheck, float distance);
};
