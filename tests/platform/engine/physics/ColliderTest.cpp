// A collider's attached body is the one on its object or its nearest ancestor, as the hierarchy
// stands at each ask: bodies added and destroyed, and the collider's object moved to other parents.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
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

}  // namespace
}  // namespace engine
