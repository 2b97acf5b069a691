// Every laser line runs from its controller to the target as both stand after the frame's moves.

#include "game/presentation/LaserController.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/LineRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Moves its object one unit along x in every update, as a chased car would.
class Mover : public engine::MonoBehaviour {
protected:
    void Update() override { transform()->Translate({1.0f, 0.0f, 0.0f}); }
};

using LaserControllerTest = zrtest::EngineTest;

TEST_F(LaserControllerTest, LaserLinesRunFromTheControllerToWhereTheTargetIsAfterTheFramesMoves) {
    GameObject* gun = GameObject::Create("Gun");
    gun->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    target->AddComponent<Mover>();
    auto* left = GameObject::Create("Left")->AddComponent<engine::LineRenderer>();
    auto* right = GameObject::Create("Right")->AddComponent<engine::LineRenderer>();
    auto* laser = gun->AddComponent<LaserController>();
    laser->SetLineRenderers({left, right});
    laser->SetTarget(target->transform());

    RunFrames(2);

    for (const engine::LineRenderer* line : {left, right}) {
        EXPECT_TRUE(zrtest::Near(line->GetPosition(0), {0.0f, 1.0f, 0.0f}));
        EXPECT_TRUE(zrtest::Near(line->GetPosition(1), {2.0f, 0.0f, 10.0f}));
    }
}

}  // namespace
