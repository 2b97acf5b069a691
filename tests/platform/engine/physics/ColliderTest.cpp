// A collider's attached body is the one on its object or its nearest ancestor, as the hierarchy
// stands at each ask: bodies added and destroyed, and the collider's object moved to other parents.
// Its world box follows each move, turn, scale and change of shape, in any order.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ColliderTest : public zrtest::EngineTest {};

TEST_F(ColliderTest, TheAttachedBodyFollowsTheHierarchy) {
    GameObject* car = GameObject::Create("Car");
    GameObject* trailer = GameObject::Create("Trailer");
    GameObject* shell = GameObject::Create("Shell");
    shell->transform()->SetParent(car->transform(), false);
    shell->transform()->SetLocalPosition({0, 0, 10});
    auto* collider = shell->AddComponent<BoxCollider>();
    const auto hitBody = [] {
        RaycastHit hit;
        return Physics::Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit) ? hit.rigidbody : nullptr;
    };
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    auto* carBody = car->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), carBody);
    EXPECT_EQ(hitBody(), carBody);
    auto* shellBody = shell->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), shellBody);
    Object::DestroyImmediate(shellBody);
    EXPECT_EQ(collider->attachedRigidbody(), carBody);

    auto* trailerBody = trailer->AddComponent<Rigidbody>();
    shell->transform()->SetParent(trailer->transform());
    EXPECT_EQ(collider->attachedRigidbody(), trailerBody);
    EXPECT_EQ(hitBody(), trailerBody);
    shell->transform()->SetParent(nullptr);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_EQ(hitBody(), nullptr);
}

// A move that keeps the turn and the scale moves the kept shape by its centre alone: each step
// below would show a part of the shape kept from the step before.
TEST_F(ColliderTest, TheWorldBoxFollowsMovesTurnsScalesAndReshapes) {
    GameObject* car = GameObject::Create("Car");
    auto* box = car->AddComponent<BoxCollider>();
    box->SetSize({2, 1, 4});
    auto* ball = GameObject::Create("Ball")->AddComponent<SphereCollider>();
    const auto expect = [&](const Bounds& bounds, const Vector3& center, const Vector3& extents) {
        EXPECT_EQ(bounds.center, center);
        EXPECT_EQ(bounds.extents, extents);
    };
    car->transform()->SetPosition({0, 0, 10});
    expect(box->bounds(), {0, 0, 10}, {1, 0.5f, 2});
    car->transform()->SetPosition({0, 0, 12});
    expect(box->bounds(), {0, 0, 12}, {1, 0.5f, 2});
    car->transform()->SetRotation(QuaternionMath::Euler(0, 90, 0));
    const Bounds turned = box->bounds();
    EXPECT_NEAR(turned.extents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(turned.extents.z, 1.0f, 1e-5f);
    car->transform()->SetPosition({3, 0, 12});
    EXPECT_EQ(box->bounds().center, Vector3(3, 0, 12));
    EXPECT_EQ(box->bounds().extents, turned.extents);
    car->transform()->SetRotation(QuaternionMath::Identity());
    car->transform()->SetLocalScale({2, 2, 2});
    expect(box->bounds(), {3, 0, 12}, {2, 1, 4});
    box->SetCenter({0, 1, 0});
    expect(box->bounds(), {3, 2, 12}, {2, 1, 4});
    box->SetSize({1, 1, 1});
    car->transform()->SetPosition({0, 0, 0});
    expect(box->bounds(), {0, 2, 0}, {1, 1, 1});

    ball->transform()->SetPosition({5, 0, 0});
    ball->SetRadius(2.0f);
    expect(ball->bounds(), {5, 0, 0}, {2, 2, 2});
    ball->transform()->SetPosition({6, 0, 0});
    expect(ball->bounds(), {6, 0, 0}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({6, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, ball);
    EXPECT_NEAR(hit.distance, 8.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
