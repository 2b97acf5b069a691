// The highway chase over the real game flow: the fleeing car handed over by the patrol is chased
// until it is caught, runs out the clock or the player hits traffic too often.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/modes/chase/ChaseMinigame.h"
#include "game/modes/chase/ChaseScene.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/drivers/DriverData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace {

// This repeats the "failTime" written in SetUp, and the two have to change together.
constexpr float FAIL_TIME = 20.0f;
constexpr float LEAD = 500.0f;

class ChaseMinigameTest : public zrtest::GameFlowFixture {
protected:
    // The chase scene and the settings are in place before the flow starts, so that the flow finds
    // both. The subscriptions come last, once the patrol is registered, so nothing sent while the
    // game starts up is counted.
    void SetUp() override {
        GameFlowFixture::SetUp();
        m_analytics.emplace();
        ChaseScene::Register();
        m_assets.Write(
            "FirebaseConfigs/VornaGameSettings.json",
            R"({"halvornGameSettings": {"themeSettings": {"themeData": [{"clientID": "City", "unlockOnLevel": 0}],
                           "changeThemeEveryXLevels": 3}, "chaseSettings": {"failTime": 20.0, "failHits": 3,
                           "suspectChaseSpeed": 10.0, "playerChaseSpeed": 12.0, "inCarFOV": 70.0}}})");
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        m_subscriptions.push_back(GameplayEvents::PlayerChoiceEvent().Subscribe(
            [this](PlayerChoice choice, bool, MinigameType) { m_choices.push_back(choice); }));
        m_subscriptions.push_back(GameplayEvents::MinigameLose().Subscribe([this] { ++m_lost; }));
        m_subscriptions.push_back(GameplayEvents::MinigameWin().Subscribe([this] { ++m_won; }));
        // Completions of the patrol arrive on the same event, so only those of the chase are
        // counted.
        m_subscriptions.push_back(GameplayEvents::MinigameComplete().Subscribe([this](MinigameType type) {
            if (type == MinigameType::CHASE) ++m_completed;
        }));
    }

    // Hands over a traffic car far enough ahead that the chase driving does not reach it, and starts
    // the chase after it.
    ChaseMinigame* Chase() {
        // Gives null when there is no player car, the chase does not register in time or the
        // current minigame is of another type, so each test asserts the result before going on.
        const auto carTemplate =
            engine::TemplateRegistry::Find(std::string(CarManager::CARS_PATH) + std::string(CarManager::CAR_NAMES[0]));
        m_suspect = engine::Object::Instantiate<Car>(carTemplate);
        m_suspect->ConfigCar(std::make_shared<DriverData>(), 0, false);
        const PlayerCar* player = CarManager::GetCurrentPlayerCar();
        if (!player) return nullptr;
        const engine::Vector3 ahead = player->transform()->position() + engine::Vector3(0.0f, 0.0f, LEAD);
        m_suspect->transform()->SetPosition(ahead);
        // The physics body has a position of its own, so it is moved along with the transform to
        // keep the two in agreement.
        if (engine::Rigidbody* body = m_suspect->body()) body->SetPosition(ahead);
        // The suspect is stored before the chase is loaded, because the chase takes its car from
        // the hand-over and not from an argument.
        HandOverManager::Instance()->StoreCar(m_suspect);
        m_levels->LoadMinigame(MinigameType::CHASE);
        if (!RunUntilRegistered(MinigameType::CHASE)) return nullptr;
        return dynamic_cast<ChaseMinigame*>(m_levels->GetCurrentMiniGame());
    }

    // Each "pursuit_end" as its level, seconds and whether the suspect was caught: "0 20 false".
    [[nodiscard]] std::vector<std::string> PursuitsEnded() const {
        using zrtest::AnalyticsEventLog;
        std::vector<std::string> ended;
        for (const auto& event : m_analytics->Named("pursuit_end")) {
            // An event that lacks the flag reads as "false", the same as a suspect who got away.
            const auto* caught = event.Find("generic_bool_0");
            ended.push_back(std::to_string(AnalyticsEventLog::Int(event, "generic_int_0")) + " " +
                            std::to_string(AnalyticsEventLog::Int(event, "generic_int_1")) + " " +
                            (caught && *caught->As<bool>() ? "true" : "false"));
        }
        return ended;
    }

    // Optional, so that the log is created only after the base fixture has been set up.
    std::optional<zrtest::AnalyticsEventLog> m_analytics;
    // Not owned: the car belongs to the engine and is null until Chase has made one.
    Car* m_suspect = nullptr;
    std::vector<PlayerChoice> m_choices;
    int m_lost = 0;
    int m_won = 0;
    int m_completed = 0;
    // Declared last and so destroyed first: the callbacks end before the list and the counters
    // they write to.
    std::vector<ZRCore::Subscription> m_subscriptions;
};

TEST_F(ChaseMinigameTest, TheFirstFramePastTheFailTimeLosesAndTheSuspectEscapes) {
    ChaseMinigame* chase = Chase();
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(CurrentScreen(), "ChaseGameScreen(Clone)");
    EXPECT_TRUE(m_suspect->chaseCar());
    // Part of the clock has already run while the chase was loading, so the time left is worked
    // out from it. With 0.5 seconds gone, this runs 19.45 more and stops at 19.95.
    RunFor(FAIL_TIME - chase->RunningTime() - 0.05f);
    EXPECT_FALSE(chase->IsFailed());
    // A few frames are enough to cross the limit, and few enough to keep the running time within
    // the 0.1 second allowed below.
    RunFrames(5);
    ASSERT_TRUE(chase->IsFailed());
    EXPECT_GT(chase->RunningTime(), FAIL_TIME);
    EXPECT_LT(chase->RunningTime(), FAIL_TIME + 0.1f);
    EXPECT_EQ(m_lost, 0) << "the escape takes its time";

    // The loss is announced only after the delay, so the test waits slightly longer than that.
    RunFor(ChaseMinigame::DELAY + 0.1f);
    EXPECT_EQ(m_lost, 1);
    // The escaped car is switched off, not destroyed, so the pointer can still be asked. The
    // hand-over has to be empty as well, or the lost suspect would still be waiting there.
    EXPECT_FALSE(m_suspect->gameObject()->activeSelf());
    EXPECT_EQ(HandOverManager::Instance()->StoredCar(), nullptr);
    EXPECT_EQ(m_levels->GetCurrentStage(), MinigameType::PATROL);
    EXPECT_TRUE(m_choices.empty()) << "a lost chase is no decision";
}

TEST_F(ChaseMinigameTest, TheThirdHitOfTrafficLoses) {
    ChaseMinigame* chase = Chase();
    ASSERT_NE(chase, nullptr);
    chase->PlayerCollision();
    chase->PlayerCollision();
    EXPECT_FALSE(chase->IsFailed());
    chase->PlayerCollision();
    EXPECT_TRUE(chase->IsFailed());
    // The fourth hit comes when the chase has already failed, and the count has to stay at the
    // "failHits" of 3.
    chase->PlayerCollision();
    EXPECT_EQ(chase->Collisions(), 3) << "hits after the loss are not counted";
}

TEST_F(ChaseMinigameTest, ACatchCountsTheChaseAndStopsTheClockAndTheHits) {
    ChaseMinigame* chase = Chase();
    ASSERT_NE(chase, nullptr);
    RunFor(1.0f);
    chase->SetComplete();  // the player's car has smashed into the suspect
    GameplayEvents::SendSuspectCaught();
    // The catch is sent twice to show that neither the player's choice nor the decision total is
    // counted again.
    GameplayEvents::SendSuspectCaught();
    // Three hits would lose a chase still under way, so they must have no effect after the catch.
    for (int hit = 0; hit < 3; ++hit) chase->PlayerCollision();
    EXPECT_EQ(m_choices, std::vector<PlayerChoice>{PlayerChoice::CHASE}) << "counted once";
    EXPECT_EQ(ResultsFlavourTextManager::Instance()->AmountOfDecisions(), 1);
    // Together with the first second this is longer than the whole clock, so a clock still running
    // would report a loss.
    RunFor(FAIL_TIME);
    EXPECT_EQ(m_lost, 0) << "the clock stopped at the catch";
    EXPECT_EQ(m_won, 1);
    EXPECT_EQ(m_completed, 1) << "back to the patrol";
}

TEST_F(ChaseMinigameTest, ACatchAfterTheLossIsIgnored) {
    ChaseMinigame* chase = Chase();
    ASSERT_NE(chase, nullptr);
    for (int hit = 0; hit < 3; ++hit) chase->PlayerCollision();
    ASSERT_TRUE(chase->IsFailed());
    GameplayEvents::SendSuspectCaught();
    // The wait covers the delayed loss, so a win wrongly started by the late catch has had time to
    // show as well.
    RunFor(ChaseMinigame::DELAY + 0.1f);
    EXPECT_TRUE(m_choices.empty());
    EXPECT_EQ(m_won, 0);
    EXPECT_EQ(m_lost, 1);
}

TEST_F(ChaseMinigameTest, AnEscapedSuspectIsReportedOnceAsNotCaughtWithTheChasesSeconds) {
    float started = 0.0f;
    float lost = 0.0f;
    // Subscribed before Chase is called, because the chase sends its start while that call runs.
    // Both times are taken inside the events, so they match the moments the report should measure.
    const auto start = GameplayEvents::MinigameStarted().Subscribe([&](MinigameType type) {
        if (type == MinigameType::CHASE) started = engine::Time::time();
    });
    const auto lose = GameplayEvents::MinigameLose().Subscribe([&] { lost = engine::Time::time(); });
    ASSERT_NE(Chase(), nullptr);
    RunFor(FAIL_TIME + ChaseMinigame::DELAY + 0.2f);
    ASSERT_EQ(m_lost, 1);
    // The report carries whole seconds, so the fraction is cut off and not rounded: 21.7 seconds
    // would be 21.
    const int seconds = static_cast<int>(lost - started);
    // A second loss must add no second report; the comparison of the whole list below would fail
    // if it did.
    GameplayEvents::SendMinigameLoseEvent();  // no chase under way any more

    EXPECT_GE(seconds, static_cast<int>(FAIL_TIME));
    EXPECT_EQ(PursuitsEnded(), std::vector<std::string>{"0 " + std::to_string(seconds) + " false"});
}

TEST_F(ChaseMinigameTest, ACaughtSuspectIsReportedAsCaught) {
    ChaseMinigame* chase = Chase();
    ASSERT_NE(chase, nullptr);
    RunFor(3.5f);
    chase->SetComplete();
    GameplayEvents::SendSuspectCaught();
    // The catch alone sends nothing; the report follows only after more time has passed.
    EXPECT_TRUE(PursuitsEnded().empty()) << "sent when the catch has played";
    RunFor(FAIL_TIME);

    ASSERT_EQ(m_won, 1);
    ASSERT_EQ(PursuitsEnded().size(), 1u);
    // Only the outcome is compared, since the seconds also depend on how long the catch takes to
    // play.
    EXPECT_TRUE(PursuitsEnded()[0].ends_with(" true"));
}

}  // namespace
