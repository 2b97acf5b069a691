// The broad phase follows colliders as they move: a query right after a move, in the same frame,
// finds the collider where it is now and no longer where it was, whether it moved a little
// (inside the room its box keeps), far, many times between two queries, or with its parent; and
// it follows a collider's change of layer, a collider freed after it moved, and the moves listed
// after a moved transform was freed.

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "tests/platform/engine/physics/PhysicsQueryFixture.h"

namespace engine {
namespace {

class ColliderTreeTest : public zrtest::PhysicsQueryFixture {
protected:
    void SetUp() override {
        PhysicsQueryFixture::SetUp();
        ParkCubesBesideTheLane();
        m_trailer = GameObject::Create("Trailer");
        m_car = AddCube("Car", {0, 0, 10}, kCarLayer);
        m_car->transform()->SetParent(m_trailer->transform());
        m_cars = LayerMask::GetMask("Car");
    }

    // What the queries say of the car, a cube 2 across, when its centre is at `at`: the ray along
    // the lane from the origin meets its near face, a small ball at its centre touches it, and
    // one at `left` (where it was) does not.
    void ExpectFoundAt(const Vector3& at, const Vector3& left) const {
        RaycastHit hit;
        const bool inLane = std::abs(at.x) < 1.0f && at.z - 1.0f >= 0.0f;
        ASSERT_EQ(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, m_cars), inLane);
        if (inLane) {
            EXPECT_EQ(hit.collider, m_car);
            EXPECT_NEAR(hit.distance, at.z - 1.0f, kTolerance);
        }
        EXPECT_EQ(Physics::OverlapSphere(at, 0.5f, m_cars), std::vector<Collider*>{m_car});
        EXPECT_TRUE(Physics::OverlapSphere(left, 0.5f, m_cars).empty());
    }

    GameObject* m_trailer = nullptr;
    BoxCollider* m_car = nullptr;
    int m_cars = 0;
};

TEST_F(ColliderTreeTest, AQueryFindsAMovedColliderWhereItIsNow) {
    struct Case {
        std::string name;
        std::vector<Vector3> path;  // the car's centre after each move
        bool moveTheParent = false;
        bool queryEachMove = true;  // or only after the last move
    };
    std::vector<Vector3> longDrive;  // each step out of its box's room: more refits than leaves
    for (int step = 1; step <= 80; ++step) longDrive.push_back({0, 0, 10.0f + 3.0f * static_cast<float>(step)});
    // A car's steps, enough for its box to reach ahead of it, then as many back and aside.
    std::vector<Vector3> turnBack;
    for (int step = 1; step <= 12; ++step) turnBack.push_back({0, 0, 10.0f + 0.3f * static_cast<float>(step)});
    for (int step = 1; step <= 12; ++step) turnBack.push_back({0, 0, 13.6f - 0.4f * static_cast<float>(step)});
    for (int step = 1; step <= 5; ++step) turnBack.push_back({0.3f * static_cast<float>(step), 0, 8.8f});
    const std::vector<Case> cases = {
        {"small steps", {{0, 0, 10.2f}, {0, 0, 10.4f}, {0, 0, 10.6f}}},
        {"small steps that add up", {{0, 0, 10.3f}, {0, 0, 10.6f}, {0, 0, 10.9f}, {0, 0, 11.2f}, {0, 0, 11.5f}}},
        {"a jump far ahead and back", {{0, 0, 300}, {0, 0, 10}}},
        {"behind the ray's start", {{0, 0, -20}}},
        {"out of the lane by a little", {{2.2f, 0, 10}, {0, 0, 10}, {-2.2f, 0, 10}}},
        {"several moves between two queries", {{0, 0, 11}, {0, 0, 40}, {1.5f, 0, 40}, {0, 0, 25}}, false, false},
        {"carried by its parent", {{0, 0, 10.3f}, {0, 0, 60}, {2.2f, 0, 60}}, true},
        {"a long drive", longDrive},
        {"a steady drive that turns back", turnBack},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_trailer->transform()->SetPosition(Vector3(0.0f));
        m_car->transform()->SetPosition({0, 0, 10});
        ExpectFoundAt({0, 0, 10}, {0, 0, 100});
        Vector3 before(0, 0, 10);
        for (std::size_t move = 0; move < test.path.size(); ++move) {
            const Vector3& at = test.path[move];
            if (test.moveTheParent) {
                m_trailer->transform()->SetPosition(at - Vector3(0, 0, 10));
            } else {
                m_car->transform()->SetPosition(at);
            }
            const bool last = move + 1 == test.path.size();
            if (!test.queryEachMove && !last) continue;
            // Where it was, unless it is still within a ball's reach of there.
            const Vector3 left = glm::distance(before, at) > 3.0f ? before : at + Vector3(0, 10, 0);
            ExpectFoundAt(at, left);
            before = at;
        }
    }
}

TEST_F(ColliderTreeTest, AColliderMovedOutOfTheWayIsNoLongerHit) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, m_cars));
    // Just past the ray, well within the room its box keeps for small moves.
    m_car->transform()->SetPosition({1.05f, 0, 10});
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, m_cars));
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.0f), 0.04f, kForward, hit, Mathf::Infinity, m_cars));
    EXPECT_TRUE(Physics::RaycastAll(Ray(Vector3(0.0f), kForward), Mathf::Infinity, m_cars).empty());
    // Beyond the ray's reach along the lane.
    m_car->transform()->SetPosition({0, 0, 10.2f});
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), kForward, hit, 9.1f, m_cars));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 8.9f}, 0.2f, m_cars).empty());
}

TEST_F(ColliderTreeTest, AQueryFollowsALayerChangeAndAColliderFreedAfterItMoved) {
    constexpr int kOtherLayer = 12;
    const int others = 1 << kOtherLayer;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, m_cars));
    m_car->gameObject()->SetLayer(kOtherLayer);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, m_cars));
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, others));
    EXPECT_EQ(hit.collider, m_car);
    m_car->gameObject()->SetLayer(kCarLayer);
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, m_cars));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, others));

    // Moved, then freed before any query looked at where it went.
    m_car->transform()->SetPosition({0, 0, 30});
    Object::DestroyImmediate(m_car->gameObject());
    RunFrames(1);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, m_cars));
}

// The list of moved transforms is cleared by each query: a transform freed after a query had seen
// its move must leave alone the moves listed since.
TEST_F(ColliderTreeTest, AQueryFollowsAMoveListedAfterAnotherMovedTransformWasFreed) {
    auto* ghost = AddCube("Ghost", {0, 0, 50}, kCarLayer);
    GameObject* ghostObject = ghost->gameObject();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, m_cars));
    // Its transform stays watched without a collider, and without one its end changes no collider.
    Object::DestroyImmediate(ghost);
    RunFrames(1);  // frees the collider
    ExpectFoundAt({0, 0, 10}, {0, 0, 100});
    ghostObject->transform()->SetPosition({0, 0, 60});
    ExpectFoundAt({0, 0, 10}, {0, 0, 100});
    m_car->transform()->SetPosition({0, 0, 40});
    Object::DestroyImmediate(ghostObject);
    RunFrames(1);  // frees the object
    ExpectFoundAt({0, 0, 40}, {0, 0, 10});
}

}  // namespace
}  // namespace engine
