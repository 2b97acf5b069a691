// The city map's analytics events over its real scene: the visit, and each coin's payment.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/modes/citymap/Money.h"
#include "game/modes/citymap/MoneyManager.h"
#include "game/save/BucketGameplay.h"
#include "sdk/base/Time/TimeUtils.h"
#include "tests/game/modes/citymap/CityMapFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace {

using zrtest::AnalyticsEventLog;

// The log sits in an optional so that it is built only after the base set-up has run, not when the
// fixture object is constructed.
class CityMapAnalyticsTest : public zrtest::CityMapFixture {
protected:
    void SetUp() override {
        CityMapFixture::SetUp();
        m_analytics.emplace();
    }

    std::optional<AnalyticsEventLog> m_analytics;
};

TEST_F(CityMapAnalyticsTest, AVisitIsSentOnceAndACoinWhenItHasPaidIntoTheBank) {
    // Four coins with no territory: 2 each.
    BucketGameplay::GetBucket()->SetLong(BucketGameplay::LAST_TIME_IN_CITY_MAP.key,
                                         ZRCore::Utils::TimeUtils::GetEpochTimeSeconds());
    // The 8 left is shared among the four coins, 8 / 4 = 2, the value expected of Split() and of
    // the payment event's int 1.
    BucketGameplay::SetCityMapMoneyLeft(8);
    // The 9 given here must come back as int 0 of both events.
    CityMapMinigame* map = OpenMap(9);
    ASSERT_NE(map, nullptr);
    RunFrames(2);
    const auto opened = m_analytics->Named("city_map_opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(AnalyticsEventLog::Int(opened[0], "generic_int_0"), 9);

    MoneyManager* money = map->GetMoneyManager();
    ASSERT_FALSE(money->GetActiveElements().empty());
    money->GetActiveElements()[0]->Collect();
    // Runs just past the pick-up time, so the pick-up is over and only the interstitial still
    // holds back the payment.
    RunFor(PICKUP_TIME + 0.1f);
    EXPECT_TRUE(m_analytics->Named("city_money_pressed").empty()) << "nothing is paid before the interstitial ends";
    m_ads->FinishAll();

    const auto pressed = m_analytics->Named("city_money_pressed");
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(AnalyticsEventLog::Int(pressed[0], "generic_int_0"), 9);
    EXPECT_EQ(AnalyticsEventLog::Int(pressed[0], "generic_int_1"), money->Split());
    // Checked against a literal too, as the event and Split() could otherwise agree on a wrong
    // share.
    EXPECT_EQ(money->Split(), 2);
    // Another second of frames shows that neither the payment nor an open map sends the visit
    // again.
    RunFor(1.0f);
    EXPECT_EQ(m_analytics->Named("city_map_opened").size(), 1u);
}

}  // namespace
