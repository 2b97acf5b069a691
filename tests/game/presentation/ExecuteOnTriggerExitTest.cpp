// The exit relay hands on each collider that leaves its volume, once per exit.

#include "game/presentation/ExecuteOnTriggerExit.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace {

using ExecuteOnTriggerExitTest = zrtest::EngineTest;

TEST_F(ExecuteOnTriggerExitTest, RelaysEveryExitWithTheColliderThatLeft) {
    engine::GameObject* gate = engine::GameObject::Create("Gate");
    gate->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* relay = gate->AddComponent<ExecuteOnTriggerExit>();
    std::vector<engine::Collider*> left;
    const auto subscription = relay->GetEvents().Subscribe([&](engine::Collider* other) { left.push_back(other); });

    engine::GameObject* car = engine::GameObject::Create("Car");
    // The body is kinematic, so the car stays in the gate until the test moves it.
    car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* carBox = car->AddComponent<engine::BoxCollider>();
    // Car and gate both start at the origin and overlap, so these frames cover the entry and the
    // stay.
    RunFrames(5);
    EXPECT_TRUE(left.empty()) << "entering and staying are not leaving";

    // Ten units along z take the car clear of the gate. The five frames after it show that the
    // exit is reported once, with the car's collider and not the gate's.
    car->transform()->SetPosition({0, 0, 10});
    RunFrames(5);
    EXPECT_EQ(left, std::vector<engine::Collider*>{carBox});
}

}  // namespace
