// The test character moves on the ground plane while its stick is held and picks up what it
// touches.

#include "game/presentation/DummyPlayer.h"

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace {

class DummyPlayerTest : public zrtest::EngineTest {
protected:
    // The body is kinematic, so gravity does not pull it down and the position checks see only the
    // movement the player makes itself.
    void SetUp() override {
        EngineTest::SetUp();
        m_object = engine::GameObject::Create("DummyPlayer");
        m_body = m_object->AddComponent<engine::Rigidbody>();
        m_body->SetIsKinematic(true);
        m_object->AddComponent<engine::SphereCollider>();
        m_player = m_object->AddComponent<DummyPlayer>();
        m_player->SetRigidbody(m_body);
    }

    engine::GameObject* m_object = nullptr;
    engine::Rigidbody* m_body = nullptr;
    DummyPlayer* m_player = nullptr;
};

TEST_F(DummyPlayerTest, TheStickMovesItOnTheGroundOnlyWhileHeld) {
    // A direction alone is not enough: until ControlStart the body has to stay at the origin.
    m_player->ControlChanged({1.0f, 0.5f});
    RunFor(0.5f);
    EXPECT_TRUE(zrtest::Near(m_body->position(), {0.0f, 0.0f, 0.0f})) << "not before the stick is pressed";

    m_player->ControlStart();
    RunFor(1.0f);
    const engine::Vector3 moved = m_body->position();
    // The stick's x goes to world x and its y to world z: 1.0 * 5 * 1 s = 5 and 0.5 * 5 * 1 s =
    // 2.5. The stick vector is not normalised, which would give about 4.47 on x.
    EXPECT_NEAR(moved.x, 5.0f, 0.2f) << "at its speed of 5 a second";
    EXPECT_NEAR(moved.z, 2.5f, 0.1f);
    EXPECT_EQ(moved.y, 0.0f);

    m_player->ControlStop();
    EXPECT_TRUE(zrtest::Near(m_player->direction(), {0.0f, 0.0f, 0.0f}));
    RunFor(0.5f);
    EXPECT_TRUE(zrtest::Near(m_body->position(), moved, 1e-4f));
}

TEST_F(DummyPlayerTest, ACoinItTouchesIsCollectedAndGone) {
    int collected = 0;
    const auto subscription = GameplayEvents::CoinCollected().Subscribe([&collected] { ++collected; });
    engine::GameObject* coin = engine::GameObject::Create("Coin");
    // The coin is created where the player stands, so the two overlap from the start and no
    // movement is needed.
    coin->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    // The Ref turns false once the object is destroyed, which the raw pointer could not show.
    const engine::Ref<engine::GameObject> alive = coin;
    RunFrames(3);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(alive);
}

}  // namespace
