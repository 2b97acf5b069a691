/*
 * Checks the interstitial rules that compare a player ad score with the thresholds of a location.
 * The settings hold the score at 0.4, so an answer depends on which threshold is chosen: the
 * number of earlier opportunities selects it, and a no-fill check uses another list or scales the
 * normal one down. Rules about the location itself come before the score. The last tests cover the
 * revenue taken from paid impressions and the manager that picks between these rules and the fixed
 * ones.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/systems/AdsCoolDownManager.h"
#include "sdk/ads/systems/MetricAdaptiveAdsCoolDownSystem.h"
#include "sdk/core/SaveData/BucketAds.h"
#include "tests/sdk/services/PlayerServicesFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace {

using ZRAds::Ads::AdEvents;
using ZRAds::Ads::AdFormat;
using ZRAds::Ads::CoreMediatorImpressionData;
using ZRAds::Ads::MetricAdaptiveAdsCoolDownSystem;
using ZRCore::SaveData::BucketAds;

// A score of 0.4 whatever happens: LARV (1 without impressions) weighs 0.4 and RAPR (0 in an empty
// session) 0.6. "open" needs 0.9, then 0.5, then 0.3.
constexpr const char* SETTINGS = R"({"ads": {
    "enableMetricAdaptiveAdSystem": true,
    "interstitial": {"locations": [
        {"location": "open", "canShow": true, "enableAdBreakPopup": true, "impressionsThreshold": [0.9, 0.5, 0.3]},
        {"location": "listed", "canShow": true, "impressionsThreshold": [0.9, 0.5, 0.3],
         "noFillImpressionsThreshold": [0.2]},
        {"location": "closed", "canShow": false, "impressionsThreshold": [0.1]},
        {"location": "bare", "canShow": true, "impressionsThreshold": []}]},
    "playerAdScore": {"noFillThresholdScaleFactor": 0.5, "coefficients": [
        {"metric": "LARV", "weight": 0.4, "relativeWeight": 1.0},
        {"metric": "RAPR", "weight": 0.6, "timeInterval": 60000}]}}})";

class MetricAdaptiveAdsCoolDownSystemTest : public zrtest::PlayerServicesFixture {
protected:
    void SetUp() override {
        PlayerServicesFixture::SetUp();
        CoreSettings().OverrideValues(SETTINGS);
    }
    // Repeats the check because it has a side effect: an opportunity is counted, so the next call
    // may meet the next threshold.
    [[nodiscard]] std::vector<std::string> Answers(const std::string& location, bool noFill, int checks) {
        std::vector<std::string> answers;
        for (int i = 0; i < checks; ++i) {
            const auto answer = m_rules.CheckIntLocationAndCoolDown(location, false, 0.0, noFill, false);
            answers.push_back(answer.canShow ? "yes" : answer.rejectionCause);
        }
        return answers;
    }

    zrtest::AnalyticsEventLog m_analytics;
    MetricAdaptiveAdsCoolDownSystem m_rules;
};

TEST_F(MetricAdaptiveAdsCoolDownSystemTest, TheNthOpportunityUsesTheNthThresholdAndTheLastOnceUsedUp) {
    using Answers = std::vector<std::string>;
    // 0.4 fails against 0.9 and 0.5, passes 0.3, and the fourth check uses 0.3 again. The call
    // needs this-> because the local alias Answers hides the fixture's method.
    EXPECT_EQ(this->Answers("open", false, 4),
              (Answers{"PAS_VALUE_IS_SMALLER", "PAS_VALUE_IS_SMALLER", "yes", "yes"}));
    const auto events = m_analytics.Named("ad_interstitial_opportunity");
    // Refused checks are reported as well: four events, though only two of the answers were yes.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(events.front(), "app_ad_location"), "open");
}

// The score of 0.4 is below 0.45 but above 0.25, so "open" is refused once and then allowed.
TEST_F(MetricAdaptiveAdsCoolDownSystemTest, NoFillUsesItsOwnListOrTheScaledThresholds) {
    using Answers = std::vector<std::string>;
    // Scaled by 0.5: 0.45, 0.25, 0.15; the no-fill list is indexed by the same count.
    EXPECT_EQ(this->Answers("open", true, 2), (Answers{"PAS_VALUE_IS_SMALLER", "yes"}));
    // The location's own no-fill list goes before scaling: 0.4 passes its 0.2, while 0.9 scaled to
    // 0.45 would have refused.
    EXPECT_EQ(this->Answers("listed", true, 1), (Answers{"yes"}));
}

TEST_F(MetricAdaptiveAdsCoolDownSystemTest, LocationRulesComeFirstAndSkippingCountsNoOpportunity) {
    using Answers = std::vector<std::string>;
    EXPECT_EQ(this->Answers("unknown", false, 1), (Answers{"LOCATION_NOT_FOUND"}));
    EXPECT_EQ(this->Answers("closed", false, 1), (Answers{"LOCATION_DISABLED"}));
    // The last argument skips the score, so the answer is yes although 0.4 is below the first
    // threshold of 0.9.
    const auto skipped = m_rules.CheckIntLocationAndCoolDown("open", false, 0.0, false, true);
    EXPECT_TRUE(skipped.canShow);
    EXPECT_TRUE(skipped.canShowAdBreakPopup);
    // Covers all three checks so far: the two location refusals log no opportunity either.
    EXPECT_TRUE(m_analytics.Named("ad_interstitial_opportunity").empty());
    EXPECT_EQ(this->Answers("open", false, 1), (Answers{"PAS_VALUE_IS_SMALLER"})) << "still the first threshold";
    EXPECT_EQ(this->Answers("bare", false, 1), (Answers{"PLAYER_AD_SCORE_SETTINGS_MISSING"}));
}

TEST_F(MetricAdaptiveAdsCoolDownSystemTest, AllWeightsZeroAnswersNo) {
    CoreSettings().OverrideValues(R"({"ads": {"playerAdScore": {"coefficients": [
        {"metric": "LARV", "weight": 0.0, "relativeWeight": 1.0}]}}})");
    // Weights that add up to zero make the score NaN, and every ordering comparison with NaN is
    // false. The rules must still end in a refusal, even at the third and lowest threshold, 0.3.
    EXPECT_EQ(this->Answers("open", false, 3).back(), "PAS_VALUE_IS_SMALLER");
}

TEST_F(MetricAdaptiveAdsCoolDownSystemTest, PaidInterstitialImpressionsAreCountedWithTheirRevenue) {
    const auto paid = [](std::optional<AdFormat> format, std::optional<double> revenue) {
        AdEvents::SendMediatorRevenuePaidEvent(
            CoreMediatorImpressionData("id", format, "", "", revenue, "", "", "", "", ""));
    };
    paid(AdFormat::INTERSTITIAL, 0.01);
    paid(AdFormat::INTERSTITIAL, std::nullopt);
    paid(AdFormat::REWARD, 0.5);
    paid(std::nullopt, 0.5);
    // The two interstitial payments count. The one without revenue raises the count and adds
    // nothing to the sum; the reward payment and the one without a format change neither.
    EXPECT_EQ(BucketAds::TotalIntImpressionsWatched(), 2);
    EXPECT_FLOAT_EQ(BucketAds::TotalIntImpressionsRevenue(), 0.01f);
}

// Settings are there when the manager is made, so it chooses at once, for the rest of the run.
TEST_F(MetricAdaptiveAdsCoolDownSystemTest, TheRulesChosenAtTheStartStayForTheRun) {
    struct Case {
        bool adaptive;
        const char* cause;
    };
    // The cause reveals which rules are in use: the adaptive ones refuse on the score, the fixed
    // ones on the start delay.
    for (const Case& c : std::vector<Case>{{true, "PAS_VALUE_IS_SMALLER"}, {false, "START_DELAY"}}) {
        CoreSettings().OverrideValues(c.adaptive ? R"({"ads": {"enableMetricAdaptiveAdSystem": true}})"
                                                 : R"({"ads": {"enableMetricAdaptiveAdSystem": false}})");
        ZRAds::Ads::AdsCoolDownManager manager;
        // Runs twice per manager. Under the adaptive rules the first two thresholds, 0.9 and 0.5,
        // both refuse 0.4, so the cause stays comparable.
        const auto cause = [&manager] {
            return manager.CanShowInterstitialAtLocation("open", false, 0.0, false, false).rejectionCause;
        };
        EXPECT_EQ(cause(), c.cause);
        CoreSettings().OverrideValues(c.adaptive ? R"({"ads": {"enableMetricAdaptiveAdSystem": false}})"
                                                 : R"({"ads": {"enableMetricAdaptiveAdSystem": true}})");
        // Publishes the flipped flag, so that a manager reacting to updates would switch here and
        // fail the check below.
        zrtest::PublishedCoreSettings::Update();
        EXPECT_EQ(cause(), c.cause) << "a later update changes nothing";
    }
}

}  // namespace
