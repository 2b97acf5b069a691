/*
 * Checks that a drawer gives each position movement on its object one line from start to end, and
 * passes over a scale movement.
 */
#include <vector>

#include <gtest/gtest.h>

#include "kit/Splines/PatternDrawer.h"
#include "kit/Splines/PatternMovement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/LineRenderer.h"
#include "tests/support/EngineTest.h"

namespace ZRGameplay {
namespace {
using engine::Vector3;

using PatternDrawerTest = zrtest::EngineTest;

TEST_F(PatternDrawerTest, EachPositionMovementIsDrawnFromItsStartToItsEnd) {
    engine::GameObject* object = engine::GameObject::Create("Patterned");
    for (const auto type :
         {PatternMovement::TYPE::POSITION, PatternMovement::TYPE::SCALE, PatternMovement::TYPE::POSITION}) {
        auto* movement = object->AddComponent<PatternMovement>();
        movement->SetPatternType(type);
        movement->SetPositionInitial({1, 0, 0});
        // The component count makes each end different. A new object already has one component, so
        // the three movements end at z = 2, 3 and 4; the scale movement has the 3, which is why
        // the lines end at 2 and 4.
        movement->SetPositionEnd({1, 0, static_cast<float>(object->componentCount())});
    }
    object->AddComponent<PatternDrawer>();
    RunFrames(1);

    const auto lines = object->GetComponentsInChildren<engine::LineRenderer>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->positions(), (std::vector<Vector3>{{1, 0, 0}, {1, 0, 2}}));
    EXPECT_EQ(lines[1]->positions(), (std::vector<Vector3>{{1, 0, 0}, {1, 0, 4}}));
}

}  // namespace
}  // namespace ZRGameplay
