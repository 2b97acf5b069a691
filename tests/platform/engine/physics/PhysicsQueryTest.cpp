// Ray casts, sphere casts and sphere overlaps against boxes (turned too), spheres and capsules
// on chosen layers.

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/physics/PhysicsQueryFixture.h"
#include "tests/support/VectorNear.h"

namespace engine {
namespace {

// Checks the answers of the physics queries against distances worked out by hand from where the
// colliders stand. Each test places its colliders through the fixture's helpers, which set
// position, turn and layer before the component is added, then queries along the lane and compares
// collider, distance, point and normal. Masks made from "Car" depend on the fixture's SetUp having
// named that layer. Queries run straight after a change, with no frame between; a frame is run
// just once, to free a destroyed object.
class PhysicsQueryTest : public zrtest::PhysicsQueryFixture {};

TEST_F(PhysicsQueryTest, ARayHitsTheNearestColliderOfItsLayers) {
    AddCube("Ignored", {0, 0, 2}, 2);  // on "Ignore Raycast": skipped by the default mask
    BoxCollider* wall = AddCube("Wall", {0, 0, 5});
    BoxCollider* car = AddCube("Car", {0, 0, 10}, kCarLayer);
    auto* ball = Add<SphereCollider>("Ball", {0, 0, 20}, kCarLayer);
    const int cars = LayerMask::GetMask("Car");

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kForward, hit));
    EXPECT_EQ(hit.collider, wall);
    // The direction is 3 long on purpose: the distance below still comes out as 9 world units, not
    // 3, so it doesn't scale with the direction's length.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 3}), hit, Mathf::Infinity, cars));
    EXPECT_EQ(hit.collider, car);
    EXPECT_EQ(hit.transform, car->transform());
    // No body sits on the car or above it, so the hit names none and its transform is the
    // collider's own.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 9.0f, kTolerance);
    EXPECT_TRUE(zrtest::Near(hit.point, {0, 0, 9}, kTolerance));
    EXPECT_TRUE(zrtest::Near(hit.normal, {0, 0, -1}, kTolerance));

    // A reach of 8.9 ends 0.1 short of the near face at z = 9.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), kForward, 8.9f, cars));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), -kForward, Mathf::Infinity, Physics::AllLayers));
    // A zero direction points nowhere, so the ray must miss even with every layer allowed.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f), Mathf::Infinity, Physics::AllLayers));

    const std::vector<RaycastHit> all = Physics::RaycastAll(Ray({0, 0, 0}, kForward), Mathf::Infinity, cars);
    // The elements are checked by index, so the order counts: nearest first, the car at 9, then
    // the ball at 20 - 0.5 = 19.5 with its default radius.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, car);
    EXPECT_EQ(all[1].collider, ball);
    EXPECT_NEAR(all[1].distance, 19.5f, kTolerance);
}

TEST_F(PhysicsQueryTest, ARayPassesOutOfTheColliderItStartsInAndNamesTheBodyItHits) {
    AddCube("Own body", {0, 0, 0}, kCarLayer);
    BoxCollider* shell = AddCube("Shell", {0, 0, 6}, kCarLayer);
    GameObject* car = GameObject::Create("Car ahead");
    auto* body = car->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    // The shell keeps its place at z = 6, so its near face stays at z = 5.
    shell->transform()->SetParent(car->transform());

    RaycastHit hit;
    // The start at y = 0.5 is inside "Own body", which reaches from -1 to 1 and is on the queried
    // layer. Only starting inside it keeps it from being the hit.
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, kForward, hit, 10.0f, LayerMask::GetMask("Car")));
    EXPECT_EQ(hit.collider, shell);
    EXPECT_EQ(hit.rigidbody, body);
    // With a body attached, the transform is that of the body's object, not of the shell that was
    // struck.
    EXPECT_EQ(hit.transform, car->transform());
    EXPECT_NEAR(hit.distance, 5.0f, kTolerance);
}

TEST_F(PhysicsQueryTest, ATurnedBoxIsHitOnItsTurnedFaces) {
    AddCube("Diamond", {0, 0, 10}, 0, 45.0f);  // its front edge at z = 10 - sqrt(2)
    // The cube's half diagonal is sqrt(2), about 1.414, so x = 1.2 still hits and x = 1.5 misses.
    // For a miss the distance is never read.
    struct Case {
        float x;
        bool hits;
        float distance;
    };
    // Right of the front edge the face runs at 45 degrees: z = 10 - sqrt(2) + x.
    for (const Case& c : std::vector<Case>{
             {0.0f, true, 8.585786f}, {0.5f, true, 9.085786f}, {1.2f, true, 9.785786f}, {1.5f, false, 0.0f}}) {
        SCOPED_TRACE(c.x);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast({c.x, 0, 0}, kForward, hit), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        // At x = 0 the ray meets the edge shared by two faces, where either normal would do, so
        // the normal is checked only to the right of it.
        if (c.x > 0.0f) {
            EXPECT_TRUE(zrtest::Near(hit.normal, {0.70710678f, 0, -0.70710678f}, kTolerance));
        }
    }
}

TEST_F(PhysicsQueryTest, ASphereCastFindsTheFirstContact) {
    AddCube("Beside", {1.3f, 0, 10});  // a ray along x = 0 passes 0.3 from its side
    auto* ball = Add<SphereCollider>("Ball", {0, 0, 20});
    ball->SetRadius(1.0f);
    AddCube("Start", {0, 0, 0});  // the casts from the origin start inside it and ignore it

    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), kForward, 15.0f));
    // The sphere meets the box's upright front edge (x 0.3, z 9) when its centre is 0.5 away.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.0f), 0.5f, kForward, hit, 15.0f));
    EXPECT_EQ(hit.collider->name(), "Beside");
    // The edge is 0.3 aside, so the centre stops sqrt(0.5² - 0.3²) = 0.4 before it: 9 - 0.4 = 8.6.
    // The distance is the centre's travel, not the way to the contact point.
    EXPECT_NEAR(hit.distance, 8.6f, kTolerance);
    EXPECT_TRUE(zrtest::Near(hit.point, {0.3f, 0, 9}, kTolerance));
    // From the contact to the centre is (-0.3, 0, -0.4); divided by the radius 0.5 it gives this
    // unit normal.
    EXPECT_TRUE(zrtest::Near(hit.normal, {-0.6f, 0, -0.8f}, kTolerance));

    // Starting at z = 12 the sphere reaches back to 11.5, clear of "Beside", which ends at z = 11.
    // It stops at 19 - 0.5 = 18.5, after 6.5.
    ASSERT_TRUE(Physics::SphereCast(Ray({0, 0, 12}, kForward), 0.5f, hit));
    EXPECT_EQ(hit.collider, ball);
    EXPECT_NEAR(hit.distance, 6.5f, kTolerance);
    EXPECT_TRUE(zrtest::Near(hit.point, {0, 0, 19}, kTolerance));
    EXPECT_FALSE(Physics::SphereCast(Ray({0, 0, 12}, kForward), 0.5f, hit, 6.4f));
}

TEST_F(PhysicsQueryTest, TriggersCountAsTheQueryAsks) {
    BoxCollider* trigger = AddCube("Trigger", {0, 0, 5});
    trigger->SetIsTrigger(true);
    BoxCollider* wall = AddCube("Wall", {0, 0, 10});
    const auto firstHit = [](QueryTriggerInteraction triggers) {
        RaycastHit hit;
        return Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, Physics::DefaultRaycastLayers, triggers)
                   ? hit.collider
                   : nullptr;
    };
    // Relies on the global setting letting queries hit triggers until it is changed below.
    EXPECT_EQ(firstHit(QueryTriggerInteraction::UseGlobal), trigger);
    EXPECT_EQ(firstHit(QueryTriggerInteraction::Ignore), wall);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(firstHit(QueryTriggerInteraction::UseGlobal), wall);
    // An explicit choice in the call wins over the global setting, which is off by now.
    EXPECT_EQ(firstHit(QueryTriggerInteraction::Collide), trigger);
}

TEST_F(PhysicsQueryTest, OverlapSphereFindsWhatTheSphereTouchesOnItsLayers) {
    BoxCollider* touching = AddCube("Touching", {3, 0, 0});           // its face at x = 2
    BoxCollider* turned = AddCube("Turned", {0, 0, 3.3f}, 0, 45.0f);  // its edge at z = 1.886
    AddCube("Square", {0, 0, -3.3f});                                 // its face at z = -2.3
    auto* capsule = Add<CapsuleCollider>("Capsule", {0, 3.4f, 0});    // its lower end at y = 2.4
    BoxCollider* car = AddCube("Car", {-2.5f, 0, 0}, kCarLayer);
    AddCube("Disabled", {0, 0, 0})->SetEnabled(false);
    AddCube("Inactive", {0, 0, 0})->gameObject()->SetActive(false);

    // Vectors compare in order, so this also fixes the order of the results, here that of
    // creation. "Touching" meets the sphere at exactly its radius, and that counts as an overlap.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f), 2.0f), (std::vector<Collider*>{touching, turned, car}));
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f), 2.0f, LayerMask::GetMask("Default")),
              (std::vector<Collider*>{touching, turned}));
    capsule->SetHeight(4.0f);  // now reaching down to y = 1.4
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f), 2.0f, LayerMask::GetMask("Default")),
              (std::vector<Collider*>{touching, turned, capsule}));
}

// Enough colliders that a query goes through several levels of the broad phase.
TEST_F(PhysicsQueryTest, QueriesFindCollidersWhereTheyAreNowAmongMany) {
    ParkCubesBesideTheLane();
    BoxCollider* car = AddCube("Car", {0, 0, 10}, kCarLayer);
    GameObject* trailer = GameObject::Create("Trailer");
    car->transform()->SetParent(trailer->transform());
    const int cars = LayerMask::GetMask("Car");
    const auto distanceAhead = [cars] {
        RaycastHit hit;
        return Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, cars) ? hit.distance : -1.0f;
    };
    ASSERT_NEAR(distanceAhead(), 9.0f, kTolerance);

    // This sets the world position while the trailer is still at the origin, so the local offset
    // becomes 30. Moving the trailer to 20 then puts the car at 50 and its near face at 49.
    car->transform()->SetPosition({0, 0, 30});
    EXPECT_NEAR(distanceAhead(), 29.0f, kTolerance);
    trailer->transform()->SetPosition({0, 0, 20});  // the parent carries it
    EXPECT_NEAR(distanceAhead(), 49.0f, kTolerance);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 30}, 1.5f, cars).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 50}, 1.5f, cars), std::vector<Collider*>{car});
    // A new size must reach the broad phase as a move does: half of 10 brings the near face to 50
    // - 5 = 45.
    car->SetSize(Vector3(10.0f));
    EXPECT_NEAR(distanceAhead(), 45.0f, kTolerance);
    RaycastHit hit;
    EXPECT_TRUE(Physics::SphereCast(Vector3(0.0f), 0.5f, kForward, hit, 60.0f, cars));
    EXPECT_EQ(hit.collider, car);

    // Joined after the last query, level with the car: of equal hits the first made is named.
    BoxCollider* twin = AddCube("Twin", {0, 0, 50}, kCarLayer);
    twin->SetSize(Vector3(10.0f));
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, cars));
    EXPECT_EQ(hit.collider, car);
    const std::vector<RaycastHit> both = Physics::RaycastAll(Ray({0, 0, 0}, kForward), Mathf::Infinity, cars);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].collider, car);
    EXPECT_EQ(both[1].collider, twin);

    Object::DestroyImmediate(car->gameObject());
    // The destroyed car must be out of the queries at once, before the frame below frees it.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), kForward, hit, Mathf::Infinity, cars));
    EXPECT_EQ(hit.collider, twin);
    RunFrames(1);  // the car's memory goes
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 50}, 1.0f, cars), std::vector<Collider*>{twin});
}

TEST_F(PhysicsQueryTest, LayersAreNamedByTheEngineAndTheHost) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Car"), kCarLayer);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // An unknown name adds no bit. NameToLayer's -1 must not be used as a shift, so the mask is
    // just 256 + 32 = 288.
    EXPECT_EQ(LayerMask::GetMask("Car", "UI", "Nowhere"), (1 << kCarLayer) | (1 << 5));

    LayerMask::SetLayerName(5, "Menus");
    // A layer the engine has named keeps its name; the attempt is only logged.
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_TRUE(m_log.Contains("Layer 5 can't be named"));
}

TEST_F(PhysicsQueryTest, BadArgumentsAreLoggedAndFindNothing) {
    AddCube("Cube", {0, 0, 5});
    RaycastHit hit;
    // The cube stands in the path, and around the centre of the overlap below, so finding nothing
    // comes from the negative radius and not from an empty scene.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.0f), -1.0f, kForward, hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 5), -1.0f).empty());
    // Layers run from 0 to 31, so 32 is the first one out of range.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 32));
    // One error for each of the three bad calls; an error logged by anything else in this test
    // would break the count too.
    EXPECT_EQ(m_log.Count(LogType::Error), 3);
}

}  // namespace
}  // namespace engine
