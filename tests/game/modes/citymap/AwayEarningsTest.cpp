// The money the city map holds after a time away: the worked examples of the formula, then the
// stored time and money left read back over a simulated day, a clock set back and a restart.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game/modes/citymap/AwayEarnings.h"
#include "game/modes/citymap/MoneyManager.h"
#include "game/save/BucketGameplay.h"
#include "sdk/base/Time/TimeUtils.h"
#include "tests/game/modes/citymap/CityMapFixture.h"

namespace {

using ZRCore::Utils::TimeUtils;

struct CashCase {
    const char* name;
    // Signed and 64 bits wide, because a clock set back gives a negative time away.
    std::int64_t secondsAway;
    int moneyLeft;
    // In milliseconds, while the time away is in seconds: 60000 here is 60 seconds.
    int maxTimeAwayMs;
    int expected;
};

class AwayEarningsCashTest : public testing::TestWithParam<CashCase> {};

// Level index 9, base 100, modifier 10: a level earns 200, the cap at 0.4 is 80.
TEST_P(AwayEarningsCashTest, AccruesUpToTheCapOnTopOfTheMoneyLeft) {
    const CashCase& c = GetParam();
    EXPECT_EQ(AwayEarnings::Cash({.secondsAway = c.secondsAway,
                                  .moneyLeft = c.moneyLeft,
                                  .levelIndex = 9,
                                  .baseEarnings = 100,
                                  .earningsModifier = 10.0f,
                                  .percentageOfLevelEarnings = 0.4f,
                                  .minTimeAwayMs = 5000,
                                  .maxTimeAwayMs = c.maxTimeAwayMs}),
              c.expected);
}

// The share of the maximum time is taken of the cap of 80: 30 of 60 s gives 40, and 6 of 60 s
// gives 8. The minimum time must be exceeded, so exactly 5 s earns nothing. It counts only when no
// money is left: with 10 left, 2 s still add 80 * 2 / 60 = 2.67, cut to a total of 12. Left and
// accrued money share one cap, so 70 + 80 gives 80. The name becomes part of the test's name, so
// it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Examples, AwayEarningsCashTest,
    testing::Values(CashCase{"HalfTheMaximumTime", 30, 0, 60000, 40},
                    CashCase{"AtTheMinimumTimeNothing", 5, 0, 60000, 0},
                    CashCase{"JustPastTheMinimumTime", 6, 0, 60000, 8},
                    CashCase{"LeftMoneyWithinTheMinimumTime", 2, 10, 60000, 12},
                    CashCase{"LeftAndAccruedStopAtTheCap", 60, 70, 60000, 80},
                    CashCase{"LongAwayStopsAtTheCap", 86400, 0, 60000, 80},
                    CashCase{"ClockSetBackKeepsTheMoneyLeft", -600, 30, 60000, 30},
                    CashCase{"MaximumUnderASecondGivesTheCap", 6, 0, 999, 80}),
    [](const auto& info) { return std::string(info.param.name); });

// The modifier counts for the level's number, one more than its index: 100 + 10 * 10 = 200 for
// index 9, and 7 + 1 * 2.5 = 9.5 for index 0.
TEST(AwayEarningsTest, ALevelEarnsAsTheLevelCompleteScreenPays) {
    EXPECT_EQ(AwayEarnings::LevelEarnings(9, 100, 10.0f), 200);
    EXPECT_EQ(AwayEarnings::LevelEarnings(0, 7, 2.5f), 9);  // floor(9.5)
}

// The clock the test sets, in epoch seconds.
std::int64_t s_now = 1'700'000'000;
// Reads s_now at each call, so a test moves time on by changing the variable alone. The variable
// is not reset between tests, which is why they work with differences from it or set it first.
ZRCore::Utils::DateTime FixedClock() noexcept {
    return ZRCore::Utils::DateTime(std::chrono::seconds(s_now));
}

class StoredAwayEarningsTest : public zrtest::CityMapFixture {
protected:
    void SetUp() override {
        CityMapFixture::SetUp();
        // Set before the flow starts, so that times read during the launch come from s_now too.
        TimeUtils::SetClock(&FixedClock);
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        // Index 9 with the fixture's earnings gives the same 200 per level and cap of 80 as the
        // examples above.
        Progress().OverrideLevel(9);
    }
    void TearDown() override {
        // The clock is static and would otherwise carry over into the tests that follow.
        TimeUtils::SetClock(nullptr);
        CityMapFixture::TearDown();
    }
};

TEST_F(StoredAwayEarningsTest, AFirstVisitHoldsNothingAndADayLaterTheCap) {
    EXPECT_EQ(MoneyManager::GetCashAvailable(), 0) << "no stored time counts as now";
    BucketGameplay::SetLastTimeInCityMap(s_now);
    s_now += 30;
    EXPECT_EQ(MoneyManager::GetCashAvailable(), 40);
    // Far past the 60 s that fill the cap, so the amount stops at 80.
    s_now += 24 * 3600;
    EXPECT_EQ(MoneyManager::GetCashAvailable(), 80);
}

TEST_F(StoredAwayEarningsTest, AClockSetBackNeverTakesMoneyLeftAway) {
    BucketGameplay::SetLastTimeInCityMap(s_now);
    BucketGameplay::SetCityMapMoneyLeft(30);
    s_now -= 3600;
    EXPECT_EQ(MoneyManager::GetCashAvailable(), 30);
}

TEST_F(StoredAwayEarningsTest, TheTimeLeftSurvivesARestartPast32BitsAndAnOldIntValueReadsTheSame) {
    s_now = 3'000'000'000;  // beyond the seconds a 32-bit int holds
    BucketGameplay::SetLastTimeInCityMap(s_now);
    BucketGameplay::SetCityMapMoneyLeft(10);
    m_saveData.Save();
    // Reads the bucket back from the file, so that the value checked next has been through the
    // disk.
    BucketGameplay::GetBucket()->LoadFromDisk();
    EXPECT_EQ(BucketGameplay::GetLastTimeInCityMap(0), 3'000'000'000);
    s_now += 60;
    EXPECT_EQ(MoneyManager::GetCashAvailable(), 80);

    s_now = 1'700'000'000;
    BucketGameplay::GetBucket()->SetInt(BucketGameplay::LAST_TIME_IN_CITY_MAP.key,
                                        static_cast<std::int32_t>(s_now));  // as stored before
    // Clears the 10 from above; with it the expected amount would be 50 instead of 40.
    BucketGameplay::SetCityMapMoneyLeft(0);
    s_now += 30;
    EXPECT_EQ(MoneyManager::GetCashAvailable(), 40);
}

}  // namespace
