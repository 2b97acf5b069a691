/*
 * Follows a prize key from the car that carries it to the patrol car, looking at its position at
 * set times. Carrying the key shows it; collecting it counts it with the shared prize manager at
 * once and starts the flight. The flight rises, hovers and falls, then the pick-up animation plays
 * and the key is hidden. A second test takes the key object away and expects no count and no
 * flight.
 */
#include <gtest/gtest.h>

#include "game/patrol/CarManager.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/PrizeKey.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "tests/game/patrol/drivers/DriverFixture.h"

namespace {

using engine::GameObject;

// A key car 100 ahead of the patrol car; the key's pick-up animation lasts 0.4 s.
class PrizeKeyTest : public zrtest::DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        m_assets.Write(
            "Animators/PrizeKey.json",
            R"({"name": "PrizeKey", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                           {"name": "PrizeKey-Pickup", "length": 0.4}]})");
        GameObject* playerObject = GameObject::Create("PlayerCar");
        CarManager::SetCurrentCar(playerObject->AddComponent<PlayerCar>());

        GameObject* car = GameObject::Create("KeyCar");
        car->transform()->SetPosition({3.5f, 0.0f, 100.0f});
        m_key = GameObject::Create("Key");
        m_key->transform()->SetParent(car->transform(), false);
        m_key->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        // Starts hidden, so finding it active later proves that CarryPrizeKey showed it.
        m_key->SetActive(false);
        m_key->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            engine::Resources::Load<engine::AnimatorController>("Animators/PrizeKey"));
        auto* keyAnimator = m_key->AddComponent<AnimatorHelper>();
        m_prizeKey = car->AddComponent<PrizeKey>();
        // The first curve climbs from 0 to 2 and the second comes back from 2 to 0, each over a
        // span of 1.
        m_prizeKey->SetKeyObject(m_key, keyAnimator, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f),
                                 engine::AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 0.0f));
    }
    [[nodiscard]] float KeyZ() const { return m_key->transform()->position().z; }

    [[nodiscard]] static bool KeyCounted() { return ZRGameplay::PrizeManager::Instance()->IsKeyCollected(); }

    GameObject* m_key = nullptr;
    PrizeKey* m_prizeKey = nullptr;
};

TEST_F(PrizeKeyTest, TheKeyRisesHoversAndFallsOntoThePatrolCarAndThePrizeBoxCountsIt) {
    m_prizeKey->CarryPrizeKey();
    ASSERT_TRUE(m_key->activeSelf());
    RunFrames(1);

    m_prizeKey->KeyCollected();
    EXPECT_TRUE(KeyCounted());
    RunFor(0.1f);
    EXPECT_GT(KeyZ(), 0.0f);
    EXPECT_LT(KeyZ(), 100.0f);
    EXPECT_GT(m_key->transform()->position().y, 1.0f);  // rising

    // Now 0.3 s after the collection. The next sample comes at 0.6 s, and the equal positions show
    // that the hover covers that whole stretch.
    RunFor(0.2f);
    const float hovering = KeyZ();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(KeyZ(), hovering);  // the approach holds while the key hovers

    // Brings the total to 1.05 s: the key has reached the patrol car, which stands at 0, but the
    // collection goes on until the pick-up animation is over.
    RunFor(0.45f);  // 0.4 s of approach in all
    EXPECT_NEAR(KeyZ(), 0.0f, 0.01f);
    EXPECT_TRUE(m_prizeKey->IsCollecting());

    RunFor(0.3f);  // the pick-up animation has ended
    EXPECT_FALSE(m_prizeKey->IsCollecting());
    EXPECT_FALSE(m_key->activeSelf());
}

TEST_F(PrizeKeyTest, ACarWithoutAKeyObjectTellsNobody) {
    m_prizeKey->SetKeyObject(nullptr, nullptr, {}, {});
    m_prizeKey->KeyCollected();
    // Leaves time for a delayed effect to show before checking that nothing happened.
    RunFor(1.0f);
    EXPECT_FALSE(KeyCounted());
    EXPECT_FALSE(m_prizeKey->IsCollecting());
}

}  // namespace
