// The frame loop and the physics messages call only the callbacks a behaviour's class overrides,
// however it overrides them: publicly, protected, privately, or in a class between it and
// MonoBehaviour; a class that overrides nothing is called for nothing.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/detail/BehaviourHooks.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"

namespace engine::detail {
namespace {

class Idle : public MonoBehaviour {};

class Counting : public MonoBehaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
// Overrides nothing itself: the update comes from the class between.
class CountingChild : public Counting {};

class PrivateSteps final : public MonoBehaviour {
public:
    int steps = 0;
    int stays = 0;

private:
    void FixedUpdate() override { ++steps; }
    void OnTriggerStay(Collider* /*other*/) override { ++stays; }
};

class PublicLate : public MonoBehaviour {
public:
    int lates = 0;
    void LateUpdate() override { ++lates; }
    void OnCollisionExit(const Collision& /*collision*/) override {}
};

using Hooks = BehaviourHooks;

TEST(BehaviourHooksTest, EachTypeCountsTheCallbacksItOrAClassBetweenOverrides) {
    struct Case {
        std::string name;
        std::uint32_t hooks;
        std::uint32_t expected;
    };
    const std::vector<Case> cases = {
        {"no behaviour", Hooks::Of<BoxCollider>(), 0},
        {"a behaviour that overrides nothing", Hooks::Of<Idle>(), 0},
        {"a protected override", Hooks::Of<Counting>(), Hooks::UPDATE},
        {"an override in the class between", Hooks::Of<CountingChild>(), Hooks::UPDATE},
        {"private overrides", Hooks::Of<PrivateSteps>(), Hooks::FIXED_UPDATE | Hooks::TRIGGER_STAY},
        {"public overrides", Hooks::Of<PublicLate>(), Hooks::LATE_UPDATE | Hooks::COLLISION_EXIT},
    };
    for (const Case& test : cases) EXPECT_EQ(test.hooks, test.expected) << test.name;
}

class BehaviourHooksFrameTest : public zrtest::EngineTest {};

TEST_F(BehaviourHooksFrameTest, TheFrameCallsEveryOverrideWhereverItIsDeclared) {
    GameObject* object = GameObject::Create("Hooked");
    object->AddComponent<Idle>();
    auto* child = object->AddComponent<CountingChild>();
    auto* steps = object->AddComponent<PrivateSteps>();
    auto* late = object->AddComponent<PublicLate>();
    RunFrames(3);
    EXPECT_EQ(child->updates, 3);
    EXPECT_GT(steps->steps, 0);
    EXPECT_EQ(late->lates, 3);
}

}  // namespace
}  // namespace engine::detail
