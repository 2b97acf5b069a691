// The trigger relay hands on each collider that enters its volume, once per entry.

#include <vector>

#include <gtest/gtest.h>

#include "kit/Events/ExecuteOnTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace {

class ExecuteOnTriggerTest : public zrtest::EngineTest {};

TEST_F(ExecuteOnTriggerTest, RelaysEveryEntryWithTheColliderThatEntered) {
    engine::GameObject* gate = engine::GameObject::Create("Gate");
    gate->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* relay = gate->AddComponent<ZRGameplay::ExecuteOnTrigger>();
    std::vector<engine::Collider*> entered;
    const auto subscription = relay->GetEvents().Subscribe([&](engine::Collider* other) { entered.push_back(other); });

    // Neither object is placed, so the car starts at the origin inside the gate, and that counts
    // as its first entry.
    engine::GameObject* car = engine::GameObject::Create("Car");
    // The trigger needs a body on one side. Being kinematic, it does not fall out of the gate and
    // moves only when the test moves it.
    car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* carBox = car->AddComponent<engine::BoxCollider>();
    RunFrames(5);
    EXPECT_EQ(entered, std::vector<engine::Collider*>{carBox}) << "staying is not entering again";

    car->transform()->SetPosition({0, 0, 10});
    // The frames spent outside matter: moved out and back without them, the car would not be seen
    // to leave, and no second entry would follow.
    RunFrames(5);
    car->transform()->SetPosition({0, 0, 0});
    RunFrames(5);
    EXPECT_EQ(entered, (std::vector<engine::Collider*>{carBox, carBox}));
}

}  // namespace
