// The nearest point on a collider and the penetration of two colliders, worked out by hand.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/ShapePenetration.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;
constexpr float kRootHalf = 0.70710678f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A collider to build: a box of `size`, a sphere of `radius`, or a capsule of `radius` and
// `height` along `direction`.
struct Spec {
    enum class Kind { Box, Sphere, Capsule } kind;
    Vector3 size{2.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};
Spec Cube() { return {Spec::Kind::Box}; }
Spec Ball(float radius) { return {Spec::Kind::Sphere, {}, radius}; }
Spec Capsule(float radius, float height, int direction) { return {Spec::Kind::Capsule, {}, radius, height, direction}; }

struct Pose {
    Vector3 position{0.0f};
    float yawDegrees = 0.0f;
    [[nodiscard]] Quaternion rotation() const { return QuaternionMath::Euler(0.0f, yawDegrees, 0.0f); }
};

// Made far from where the queries place it, so that a query reading the transform would fail.
Collider* Make(const Spec& spec) {
    GameObject* object = GameObject::Create("Collider");
    object->transform()->SetPosition({100, 100, 100});
    switch (spec.kind) {
        case Spec::Kind::Box: {
            auto* box = object->AddComponent<BoxCollider>();
            box->SetSize(spec.size);
            return box;
        }
        case Spec::Kind::Sphere: {
            auto* sphere = object->AddComponent<SphereCollider>();
            sphere->SetRadius(spec.radius);
            return sphere;
        }
        case Spec::Kind::Capsule: {
            auto* capsule = object->AddComponent<CapsuleCollider>();
            capsule->SetRadius(spec.radius);
            capsule->SetHeight(spec.height);
            capsule->SetDirection(spec.direction);
            return capsule;
        }
    }
    return nullptr;
}

struct PenetrationCase {
    std::string name;
    Spec a;
    Pose poseA;
    Spec b;
    Pose poseB;
    bool overlaps;
    Vector3 direction;  // moves a out of b
    float distance;
};

// Names the case in test output instead of its bytes.
void PrintTo(const PenetrationCase& c, std::ostream* os) { *os << c.name; }

class ComputePenetrationTest : public zrtest::EngineTest, public ::testing::WithParamInterface<PenetrationCase> {};

TEST_P(ComputePenetrationTest, AnswersTheShortestWayOut) {
    const PenetrationCase& c = GetParam();
    Vector3 direction(9.0f);
    float distance = 9.0f;
    EXPECT_EQ(Physics::ComputePenetration(Make(c.a), c.poseA.position, c.poseA.rotation(), Make(c.b), c.poseB.position,
                                          c.poseB.rotation(), direction, distance),
              c.overlaps);
    ExpectNear(direction, c.direction);
    EXPECT_NEAR(distance, c.distance, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ComputePenetrationTest,
    ::testing::Values(
        PenetrationCase{"BoxesSideBySide", Cube(), {{1.5f, 0, 0}}, Cube(), {}, true, {1, 0, 0}, 0.5f},
        // The turned box's edge reaches x = sqrt(2); the other's face is at 2.2 - 1.
        PenetrationCase{
            "BoxAgainstATurnedBoxsEdge", Cube(), {{2.2f, 0, 0}}, Cube(), {{}, 45.0f}, true, {1, 0, 0}, 0.2142136f},
        PenetrationCase{"BoxesApart", Cube(), {{2.9f, 0, 0}}, Cube(), {{}, 45.0f}, false, {0, 0, 0}, 0.0f},
        PenetrationCase{"BoxesTouching", Cube(), {{2, 0, 0}}, Cube(), {}, false, {0, 0, 0}, 0.0f},
        PenetrationCase{"BallOnABox", Ball(0.5f), {{0, 1.3f, 0}}, Cube(), {}, true, {0, 1, 0}, 0.2f},
        PenetrationCase{"BallCentreInsideABox", Ball(0.5f), {{0, 0.8f, 0}}, Cube(), {}, true, {0, 1, 0}, 0.7f},
        PenetrationCase{"BoxUnderABall", Cube(), {}, Ball(0.5f), {{0, 1.3f, 0}}, true, {0, -1, 0}, 0.2f},
        PenetrationCase{"Balls", Ball(0.5f), {}, Ball(1.0f), {{1, 0, 0}}, true, {-1, 0, 0}, 0.5f},
        PenetrationCase{
            "CapsuleLyingOnABox", Capsule(0.5f, 3.0f, 0), {{0, 1.4f, 0}}, Cube(), {}, true, {0, 1, 0}, 0.1f},
        PenetrationCase{"BoxUnderACapsule", Cube(), {}, Capsule(0.5f, 3.0f, 0), {{0, 1.4f, 0}}, true, {0, -1, 0}, 0.1f},
        // The core segment runs inside the box, 0.2 from its +x face.
        PenetrationCase{
            "CapsuleThroughABox", Capsule(0.5f, 2.0f, 1), {{0.8f, 0, 0}}, Cube(), {}, true, {1, 0, 0}, 0.7f},
        // Against the turned box's upright edge at x = sqrt(2): gap 1.6 - 1.414 from the core.
        PenetrationCase{"CapsuleBesideATurnedBoxsEdge",
                        Capsule(0.5f, 2.0f, 1),
                        {{1.6f, 0, 0}},
                        Cube(),
                        {{}, 45.0f},
                        true,
                        {1, 0, 0},
                        0.3142136f},
        PenetrationCase{
            "Capsules", Capsule(0.5f, 2.0f, 1), {}, Capsule(0.5f, 2.0f, 1), {{0.8f, 0, 0}}, true, {-1, 0, 0}, 0.2f},
        PenetrationCase{
            "BallBesideACapsule", Ball(0.5f), {{0, 1.0f, 0.8f}}, Capsule(0.5f, 4.0f, 1), {}, true, {0, 0, 1}, 0.2f}),
    [](const ::testing::TestParamInfo<PenetrationCase>& info) { return info.param.name; });

// Boxes along the world's axes take a shorter test than turned ones; turned half round about
// z, a box is the same box, so both tests must give the very same answer.
TEST(BoxPenetrationTest, BoxesAlongTheWorldsAxesMeetAsTheGeneralTestSays) {
    const detail::BoxShape still{.center = Vector3(0.0f), .halfExtents = {1.0f, 0.75f, 2.25f}};
    detail::BoxShape turned = still;
    turned.axes = {Vector3(-1, 0, 0), Vector3(0, -1, 0), Vector3(0, 0, 1)};
    for (const Vector3& offset : std::vector<Vector3>{{1.5f, 0.2f, 0.3f},
                                                      {0.1f, 1.2f, -0.4f},
                                                      {0.3f, -0.1f, 4.0f},
                                                      {2.0f, 0.0f, 0.0f},
                                                      {0.0f, 0.0f, 4.6f},
                                                      {0.05f, 0.02f, 0.1f}}) {
        detail::BoxShape other{.center = offset, .halfExtents = {1.2f, 0.9f, 3.5f}};
        const auto along = detail::Penetrate(still, other);
        const auto general = detail::Penetrate(turned, other);
        ASSERT_EQ(along.has_value(), general.has_value()) << offset.x << " " << offset.y << " " << offset.z;
        if (!along) continue;
        EXPECT_EQ(along->direction, general->direction) << offset.x << " " << offset.y << " " << offset.z;
        EXPECT_EQ(along->distance, general->distance) << offset.x << " " << offset.y << " " << offset.z;
    }
}

class ClosestPointTest : public zrtest::EngineTest {};

TEST_F(ClosestPointTest, ClosestPointsLieOnTheSurfaceOrAtThePointInside) {
    Collider* turned = Make(Cube());
    turned->transform()->SetPositionAndRotation(Vector3(0.0f), QuaternionMath::Euler(0, 45, 0));
    // In the box's frame (3, 0, 0) is (2.12, 0, 2.12): clamped to its corner (1, 0, 1).
    ExpectNear(turned->ClosestPoint({3, 0, 0}), {2 * kRootHalf, 0, 0});
    ExpectNear(turned->ClosestPoint({0.2f, 0.3f, 0.4f}), {0.2f, 0.3f, 0.4f});

    Collider* ball = Make(Ball(1.0f));
    ball->transform()->SetPosition(Vector3(0.0f));
    ball->transform()->SetLocalScale({1, 2, 1});  // the largest scale sets the radius
    ExpectNear(ball->ClosestPoint({0, 5, 0}), {0, 2, 0});

    // The core runs from y -1.5 to 1.5; (2, 5) lies 4.0311 from its top in the direction (0.496, 0.868).
    Collider* capsule = Make(Capsule(0.5f, 4.0f, 1));
    capsule->transform()->SetPosition(Vector3(0.0f));
    ExpectNear(capsule->ClosestPoint({2, 5, 0}), {0.2480695f, 1.9341217f, 0});

    // At a pose of the caller's choosing, whatever the transform says.
    ExpectNear(Physics::ClosestPoint(Vector3(0.0f), Make(Cube()), {10, 0, 0}, QuaternionMath::Identity()), {9, 0, 0});
}

}  // namespace
}  // namespace engine
