/*
 * Exercises the upgrade manager together with the save data, the bank and a movable clock. One
 * group of tests registers upgrades and follows their levels, prices, decay and hints, partly
 * across a restart. The other pauses the engine, moves the clock and resumes, then reads the
 * pop-up that offers money for the time away. Stored state outlives the manager, so a restarted
 * one must be given its registrations again before it can answer.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "kit/Upgrades/OfflineEarningsPopUp.h"
#include "kit/Upgrades/UpgradeManager.h"
#include "kit/Upgrades/UpgradeTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "sdk/analytics/Events/PlayerInteractionSchema.h"
#include "sdk/base/Time/TimeUtils.h"
#include "tests/kit/KitSaveDataFixture.h"
#include "tests/sdk/economy/RecordingAnalytics.h"

namespace ZRGameplay {
namespace {

constexpr std::int64_t MINUTE_MS = 60'000;

// A linear upgrade: costs 100, 110, 120...; values 5, 7, 9... (2.5 and a half per minute of
// offline earnings with the rate below).
std::shared_ptr<UpgradeData> Speed() {
    auto data = std::make_shared<UpgradeData>();
    data->m_cost.initialValue = 100;
    data->m_cost.increaseValue = 10;
    data->m_value.initialValue = 5;
    data->m_value.increaseValue = 2;
    return data;
}

// Registers the templates before each test, since the earnings pop-up is made from one.
class UpgradeManagerTest : public zrtest::KitSaveDataFixture {
protected:
    void SetUp() override {
        KitSaveDataFixture::SetUp();
        UpgradeTemplates::Register();
    }

    static UpgradeManager& Upgrades() { return *UpgradeManager::Instance(); }

    // The game's start-up: the offline-earnings upgrade "Offline" is registered, then configured.
    static void StartGame() {
        // Registration comes first so that Configure finds the upgrade when it works out what an
        // absence earned.
        Upgrades().RegisterOfflineEarnings("Offline", Speed(), 0);
        Upgrades().Configure();
    }
    // The clock moves between pause and resume, so the whole step counts as absence. A negative
    // step sets the clock back.
    static void GoAway(std::int64_t milliseconds) {
        engine::Engine::SetPause(true);
        Advance(milliseconds);
        engine::Engine::SetPause(false);
    }
    // Null when no pop-up is open, so tests assert on it before reading the amount.
    [[nodiscard]] static OfflineEarningsPopUp* ShownPopUp() {
        return engine::Object::FindObjectOfType<OfflineEarningsPopUp>();
    }
    // Needs an open pop-up, as the pointer is used unchecked. The extra second lets it finish
    // closing.
    void CloseShownPopUp() {
        ShownPopUp()->OnContinueButtonPressed();
        RunFor(1.0f);
    }
};

// Starting at level 2 the price is 100 + 2 * 10 = 120, and after the purchase level 3 is worth 5 +
// 3 * 2 = 11.
TEST_F(UpgradeManagerTest, APurchaseRaisesTheStoredLevelAndReportsIt) {
    Upgrades().Register("Speed", Speed(), 2);
    EXPECT_EQ(Upgrades().GetLevel("Speed"), 2);
    EXPECT_EQ(Upgrades().GetCost("Speed"), 120);
    Bank().AddMoney(1000, "", "", "");
    std::vector<std::string> upgraded;
    // Declared after the vector its callback writes to, so it is destroyed first and the callback
    // never outlives its target.
    const auto subscription = UpgradeManager::UpgradeUpgraded().Subscribe([&](const std::string& name) {
        upgraded.push_back(name);
    });
    Upgrades().Upgrade("Speed", true, "", 1.0f);
    EXPECT_EQ(upgraded, std::vector<std::string>{"Speed"});
    EXPECT_EQ(Upgrades().GetLastUpgradeType(), "Speed");
    EXPECT_FLOAT_EQ(Upgrades().GetValue("Speed"), 11.0f);
    // Saved before the restart, so the new manager finds level 3 in storage. That stored level
    // wins over the 0 passed to Register below.
    ZRCore::Umbrella::Core()->SaveBucketData();

    Restart<UpgradeManager>();
    Upgrades().Register("Speed", Speed(), 0);
    EXPECT_EQ(Upgrades().GetLevel("Speed"), 3);
    Upgrades().ResetAll();
    EXPECT_EQ(BucketGameplaySubmodule::GetUpgradeManagerUpgrade("Speed", -1), 0);
}

// The first registration stands, so the level stays 0 and not 4. An unknown name costs 0 and is
// logged instead of failing.
TEST_F(UpgradeManagerTest, AnUnknownOrRepeatedNameIsRefused) {
    Upgrades().Register("Speed", Speed(), 0);
    Upgrades().Register("Speed", Speed(), 4);
    EXPECT_EQ(Upgrades().GetLevel("Speed"), 0);
    EXPECT_EQ(Upgrades().GetCost("Jump"), 0);
    EXPECT_TRUE(Logged("'Speed' is already registered"));
    EXPECT_TRUE(Logged("'Jump' was never registered"));
}

// Level 1 is worth 7, which the bounds of 4 and 6 limit to 6. Decay is taken from the unlimited 7
// in steps of 0.75, so four steps bring 3.0 and reach the minimum; the other six of the ten calls
// add nothing.
TEST_F(UpgradeManagerTest, DecayStopsAtItsMinimumAndTheValueStaysInItsBounds) {
    auto data = Speed();
    data->SetDecayData({4.0f, 6.0f, true, 0.75f});
    Upgrades().Register("Speed", data, 1);
    EXPECT_FLOAT_EQ(Upgrades().GetValue("Speed"), 6.0f) << "7 is above the decay maximum";
    for (int step = 0; step < 10; ++step) Upgrades().TryDecay("Speed");
    EXPECT_FLOAT_EQ(BucketGameplaySubmodule::GetUpgradeDecay("Speed", 0), 3.0f);
    EXPECT_FLOAT_EQ(Upgrades().GetValue("Speed"), 4.0f);
}

// With nothing registered the answer is true, as no upgrade lacks a hint.
TEST_F(UpgradeManagerTest, HintsAreAllActiveOnlyWhenEveryUpgradeShowsOne) {
    EXPECT_TRUE(Upgrades().AreAllHintsActive());
    Upgrades().Register("Speed", Speed(), 0);
    Upgrades().Register("Jump", Speed(), 0);
    Upgrades().SetUpgradeHintActive("Speed", true);
    EXPECT_FALSE(Upgrades().AreAllHintsActive());
    Upgrades().SetUpgradeHintActive("Jump", true);
    EXPECT_TRUE(Upgrades().AreAllHintsActive());
}

TEST_F(UpgradeManagerTest, AnAbsencePaysWholeMinutesUpToTheMaximum) {
    StartGame();
    GoAway(MINUTE_MS);
    EXPECT_EQ(ShownPopUp(), nullptr) << "the absence must exceed the minute";

    // Three hours are 180 minutes, but 120 is the most that is paid: 5 * 120 = 600.
    GoAway(3 * 60 * MINUTE_MS);
    ASSERT_NE(ShownPopUp(), nullptr);
    EXPECT_EQ(ShownPopUp()->Amount(), 5 * 120);
    // A second absence while the pop-up is open neither opens another nor adds to the sum, so the
    // bank ends at 600 and not 1200.
    GoAway(3 * 60 * MINUTE_MS);
    EXPECT_EQ(engine::Object::FindObjectsOfType<OfflineEarningsPopUp>().size(), 1u) << "one at a time";

    CloseShownPopUp();
    EXPECT_EQ(Bank().FetchCurrentMoney(""), 600);
    const auto events = m_analytics.Events<ZRAnalytics::Analytics::PlayerInteractionSchema>();
    ASSERT_EQ(events.size(), 1u);
    namespace P = ZRAnalytics::Analytics::AnalyticParameterTypes;
    EXPECT_EQ(zrtest::Sent<P::AppActionContext>(*events[0]), OfflineEarningsPopUp::PLAYER_INTERACTION_SCHEMA);
    EXPECT_EQ(zrtest::Sent<P::AppActionType>(*events[0]), "COLLECT");
    EXPECT_EQ(zrtest::Sent<P::AppActionValue>(*events[0]), 600);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
}

// The clock stays hours behind the first pause, so the second absence can pay only if its own
// pause set a new stamp. Its 2.5 minutes count as 2.
TEST_F(UpgradeManagerTest, AClockSetBackPaysNothingAndCountsAgainFromTheNextPause) {
    StartGame();
    GoAway(-5 * 60 * MINUTE_MS);
    EXPECT_EQ(ShownPopUp(), nullptr);
    GoAway(2 * MINUTE_MS + 30'000);
    ASSERT_NE(ShownPopUp(), nullptr);
    EXPECT_EQ(ShownPopUp()->Amount(), 5 * 2);
}

TEST_F(UpgradeManagerTest, TheAbsenceIsCountedAcrossARestart) {
    StartGame();
    // The pause stores the time stamp, which the restarted manager reads when StartGame configures
    // it; the ten minutes then pay 5 * 10 = 50.
    engine::Engine::SetPause(true);
    Restart<UpgradeManager>();
    Advance(10 * MINUTE_MS);
    engine::Engine::SetPause(false);
    StartGame();
    ASSERT_NE(ShownPopUp(), nullptr);
    EXPECT_EQ(ShownPopUp()->Amount(), 5 * 10);
    CloseShownPopUp();

    // Collecting restarts the absence, and the restart after it finds nothing to pay.
    ZRCore::Umbrella::Core()->SaveBucketData();
    Restart<UpgradeManager>();
    StartGame();
    EXPECT_EQ(ShownPopUp(), nullptr);
}

TEST_F(UpgradeManagerTest, AStampOfAnOlderVersionIsStillRead) {
    const auto stampKey = std::string(BucketGameplaySubmodule::WHILE_AWAY_TIME_STAMP);
    const auto now = static_cast<std::int32_t>(ZRCore::Utils::TimeUtils::GetEpochTimeSeconds());
    // Written straight to the bucket as a 32-bit count of seconds, 300 before now, which pays for
    // five minutes.
    BucketGameplaySubmodule::GetBucket()->SetInt(stampKey, now - 5 * 60);
    StartGame();
    ASSERT_NE(ShownPopUp(), nullptr);
    EXPECT_EQ(ShownPopUp()->Amount(), 5 * 5);
    CloseShownPopUp();
    EXPECT_EQ(BucketGameplaySubmodule::WhileAwayTimeStamp(), now) << "collecting restarts the absence";
}

}  // namespace
}  // namespace ZRGameplay
