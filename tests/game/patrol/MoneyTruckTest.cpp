/*
 * Follows a money truck from showing its reward to its escape and removal. The fixture wires the
 * truck to callbacks that count escapes and removals, so no real car is needed, and the tests then
 * drive it through the game-start event, the scanner's timer switch or a direct escape. Distance
 * to the current patrol car decides when the reward shows, so tests move either object to choose a
 * case. Time passes only through RunFrames and RunFor, after which the panel, the counters and
 * Escaped are read.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/config/GameplaySettings.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/MoneyTruck.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/drivers/Driver.h"
#include "platform/engine/GameObject.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "tests/game/patrol/drivers/DriverFixture.h"

namespace {

using engine::GameObject;

// Counts the destruction effects alive.
class TruckEffect : public engine::MonoBehaviour {
public:
    // The template adds this component to each effect it builds, so the count follows the effects'
    // lifetimes. Being static, it carries over from test to test in one run.
    TruckEffect() { ++alive; }
    ~TruckEffect() override { --alive; }
    static inline int alive = 0;
};

// A money truck 20 ahead of the patrol car; it shows its reward within 50 and stays 1 s.
class MoneyTruckTest : public zrtest::DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        // If this fails, SetUp ends here and googletest skips the test body, so no test runs with
        // the pointers below still null. StayTime is virtual and is asked after construction, so a
        // derived fixture can change the setting, which is in milliseconds.
        ASSERT_TRUE(StartWithSettings(
            R"("moneyTruckSettings": {"truckRewardAmount": 500, "moneyTruckStayTime": )" + std::to_string(StayTime()) +
            R"(, "moneyTruckPopUpDistance": 50})"));
        WriteDriver("Drivers/MoneyTruck", R"("specialDriver": 4, "numberPlate": "CASH", "m_characterOverrideName": "None")");
        engine::TemplateRegistry::Register("Effects/TruckBoom",
                                           [](GameObject& root) { root.AddComponent<TruckEffect>(); });

        GameObject* playerObject = GameObject::Create("PlayerCar");
        CarManager::SetCurrentCar(playerObject->AddComponent<PlayerCar>());
        m_player = playerObject->transform();
        m_truckObject = GameObject::Create("Truck");
        m_truckObject->transform()->SetPosition({0.0f, 0.0f, 20.0f});
        m_panel = GameObject::Create("RewardPanel");
        m_panel->transform()->SetParent(m_truckObject->transform(), false);
        // Hidden from the start, so a panel found active later was shown by the truck.
        m_panel->SetActive(false);
        m_rewardText = m_panel->AddComponent<engine::ui::Text>();
        m_truck = m_truckObject->AddComponent<MoneyTruck>();
        m_truck->SetRewardDisplay(m_panel, m_rewardText);
        m_truck->SetEffects(nullptr, engine::TemplateRegistry::Find("Effects/TruckBoom"));
        m_truck->SetEscapeDrive([this](float acceleration, float speed) {
            ++escapes;
            escapeAcceleration = acceleration;
            escapeSpeed = speed;
        });
        // Destroys the truck as well as counting it, so after a removal a test may read the
        // counters but must not use m_truck or m_truckObject.
        m_truck->SetRemover([this](MoneyTruck& truck) {
            ++removals;
            engine::Object::Destroy(truck.gameObject());
        });
        // The fixture owns the driver so that the pointer given to Config stays valid for the
        // whole test. Config comes last, once the panel, effects and callbacks are in place.
        m_driver.emplace(Load("Drivers/MoneyTruck"), nullptr);
        m_truck->Config(&*m_driver);
    }
    [[nodiscard]] virtual int StayTime() const { return 1000; }
    static void StartGame() { ZRGameCore::Events::GameCoreEvents::SendGameStartedEvent(); }

    engine::Transform* m_player = nullptr;
    GameObject* m_truckObject = nullptr;
    GameObject* m_panel = nullptr;
    engine::ui::Text* m_rewardText = nullptr;
    MoneyTruck* m_truck = nullptr;
    std::optional<Driver> m_driver;
    int escapes = 0;
    float escapeAcceleration = 0.0f;
    float escapeSpeed = 0.0f;
    int removals = 0;
};

// The 2 s hold alone is longer than the 1 s stay, so an escape during it would show a timer still
// running. Only the time outside it counts: 0.5 + 0.45 = 0.95 s is too short, and 0.1 s more
// passes 1 s.
TEST_F(MoneyTruckTest, TheStayTimerHoldsWhileTheScannerHasTheTruckAndRunsOnAfterwards) {
    StartGame();
    RunFrames(1);
    EXPECT_TRUE(m_panel->activeSelf());
    EXPECT_EQ(m_rewardText->text(), "500");

    RunFor(0.5f);
    m_truck->SetMoneyTruckTimer(false);
    RunFor(2.0f);
    EXPECT_FALSE(m_truck->Escaped());
    m_truck->SetMoneyTruckTimer(true);
    RunFor(0.45f);
    EXPECT_FALSE(m_truck->Escaped());
    RunFor(0.1f);

    EXPECT_TRUE(m_truck->Escaped());
    EXPECT_FALSE(m_panel->activeSelf());
    EXPECT_EQ(escapes, 1);
    EXPECT_FLOAT_EQ(escapeAcceleration, GameplaySettings::Instance().suspectChaseAccel);
    EXPECT_FLOAT_EQ(escapeSpeed, 200.0f);
}

// At 80 the truck is beyond the pop-up distance of 50, and 3 s would be three times its stay.
TEST_F(MoneyTruckTest, ATruckThatNeverComesNearNeverStartsItsTimer) {
    m_truckObject->transform()->SetPosition({0.0f, 0.0f, 80.0f});
    StartGame();
    RunFor(3.0f);
    EXPECT_FALSE(m_panel->activeSelf());
    EXPECT_FALSE(m_truck->Escaped());
}

// The game-start mark is given to the cars there at the start; a later truck waits for the scanner.
TEST_F(MoneyTruckTest, ATruckSpawnedAfterTheStartShowsItsRewardButStaysUntilTheScannerLetsItGo) {
    // No start event is sent, so 3 s pass without an escape; switching the timer on then starts
    // the full 1 s stay.
    RunFor(3.0f);
    EXPECT_TRUE(m_panel->activeSelf());
    EXPECT_FALSE(m_truck->Escaped());

    m_truck->SetMoneyTruckTimer(true);
    RunFor(1.1f);
    EXPECT_TRUE(m_truck->Escaped());
}

TEST_F(MoneyTruckTest, AnOrdinaryDriverMakesNoMoneyTruck) {
    WriteDriver("Drivers/Plain", R"("numberPlate": "P", "m_characterOverrideName": "None")");
    const Driver plain(Load("Drivers/Plain"), nullptr);
    // Configures the same truck again, replacing the driver from SetUp. It is still 20 away,
    // within range, so only the driver's data, which has no specialDriver entry, keeps the reward
    // hidden.
    m_truck->Config(&plain);
    StartGame();
    RunFor(2.0f);
    EXPECT_FALSE(m_panel->activeSelf());
    EXPECT_FALSE(m_truck->Escaped());
}

struct RemovalCase {
    const char* name;
    float playerZAfterEscape;  // the truck stays at 20
    int effectsAliveAfter;     // once the removal has settled
};

class MoneyTruckRemovalTest : public MoneyTruckTest, public testing::WithParamInterface<RemovalCase> {};

TEST_P(MoneyTruckRemovalTest, AnEscapedTruckIsRemovedOnceAndLeavesNoEffectBehind) {
    RunFrames(1);
    // The effect exists before the escape; without this check, a count of zero at the end could
    // mean that none was ever made.
    ASSERT_EQ(TruckEffect::alive, 1);
    m_truck->MoneyTruckEscape();
    m_truck->MoneyTruckEscape();  // the scanner after the timer: still one flight
    // With the player at -300 the truck is 320 away; at 0 it stays 20 away, so distance does not
    // remove it and its timer has to.
    m_player->SetPosition({0.0f, 0.0f, GetParam().playerZAfterEscape});

    RunFor(6.5f);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(removals, 1);
    // The extra second gives the effect time to go and would expose a second removal.
    RunFor(1.0f);
    EXPECT_EQ(TruckEffect::alive, GetParam().effectsAliveAfter);
    EXPECT_EQ(removals, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, MoneyTruckRemovalTest,
                         testing::Values(RemovalCase{"ByItsDestructionTimer", 0.0f, 0},
                                         RemovalCase{"ByDistance", -300.0f, 0}),
                         [](const testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

class MoneyTruckNoStayTest : public MoneyTruckTest {
protected:
    [[nodiscard]] int StayTime() const override { return 0; }
};

// The first frame shows the reward and starts the timer, and the stay is found to be over only on
// the next, so even a stay of zero lasts one frame.
TEST_F(MoneyTruckNoStayTest, WithNoStayTimeTheTruckEscapesOnTheFrameAfterItsTimerStarts) {
    StartGame();
    RunFrames(1);
    EXPECT_FALSE(m_truck->Escaped());
    RunFrames(1);
    EXPECT_TRUE(m_truck->Escaped());
}

}  // namespace
