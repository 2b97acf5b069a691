/*
 * Checks the helper that tells whether a target's box penetrates a box from a list of other
 * objects within a given distance. The objects stand on the x axis, so the difference of two x
 * values gives both the separation and the depth of the overlap. A table covers the accepted and
 * rejected neighbours, and a final check covers a target without a collider.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/extensions/CollisionHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CollisionHelperTest : public zrtest::EngineTest {
protected:
    // A unit box at x along the x axis, or a bare object.
    [[nodiscard]] static GameObject* Placed(float x, bool withCollider = true) {
        GameObject* object = GameObject::Create("Placed");
        object->transform()->SetPosition(Vector3(x, 0, 0));
        if (withCollider) object->AddComponent<engine::BoxCollider>();
        return object;
    }
};

TEST_F(CollisionHelperTest, OnlyANearbyPenetratingColliderCounts) {
    GameObject* target = Placed(0);
    struct Case {
        const char* name;
        std::vector<GameObject*> others;
        float distance;
        bool intersects;
    };
    // Unit boxes reach 0.5 to either side of their centre: centres 0.5 apart overlap, 1.0 apart
    // touch with no depth, and 1.5 apart leave a gap. The second row has the overlap of the first,
    // but its separation equals the distance of 0.5, so the limit itself is already too far.
    const std::vector<Case> cases = {
        {"an overlapping box near enough", {Placed(0.5f)}, 2.0f, true},
        {"an overlapping box as far as the distance", {Placed(0.5f)}, 0.5f, false},
        {"a box that only touches", {Placed(1.0f)}, 2.0f, false},
        {"a box clear of it", {Placed(1.5f)}, 2.0f, false},
        {"an object without a collider", {Placed(0.2f, false)}, 2.0f, false},
        {"the target itself and a missing entry", {target, nullptr}, 2.0f, false},
        {"one of several", {Placed(1.5f), Placed(-0.9f)}, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target, c.others, c.distance), c.intersects);
    }
    EXPECT_TRUE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(Placed(9, false), {}, 2.0f))
        << "a target that cannot be checked counts as intersecting";
}

}  // namespace
