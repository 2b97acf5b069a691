/*
 * Checks that a native ad request calls its completion exactly once, counted in m_completions,
 * whether there is no provider or a scripted one reports by hand that the ad finished or failed to
 * load.
 */
#include <gtest/gtest.h>

#include "sdk/ads/systems/AdSystemNative.h"
#include "tests/sdk/ads/ScriptedAdsProvider.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/EngineTest.h"

namespace {

using ZRAds::Ads::AdSystemNative;

class AdSystemNativeTest : public zrtest::EngineTest {
protected:
    void Show() {
        m_system.ShowNativeAd("native_test", nullptr, [this] { ++m_completions; });
    }

    zrtest::AnalyticsEventLog m_analytics;
    AdSystemNative m_system;
    int m_completions = 0;
};

TEST_F(AdSystemNativeTest, WithoutAProviderARequestReportsNoFillAndEndsAtOnce) {
    m_system.Initialise({}, nullptr);
    Show();
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(m_analytics.Named("no_fill").size(), 1u);
}

TEST_F(AdSystemNativeTest, ARequestEndsOnceWhenSupersededFinishedOrFailed) {
    zrtest::ScriptedAdsProvider provider;
    m_system.Initialise({&provider}, nullptr);
    Show();
    // This request ends the first one and is itself still open, so the count is 1 and not 2.
    Show();
    EXPECT_EQ(m_completions, 1) << "superseded";
    provider.OnNativeAdFinished(std::nullopt);
    EXPECT_EQ(m_completions, 2) << "finished";
    Show();
    provider.OnNativeAdLoadFailed("no fill");
    // The load failure has already raised the count from 2 to 3, so this report finds no request
    // left to end.
    provider.OnNativeAdFinished(std::nullopt);
    EXPECT_EQ(m_completions, 3) << "a failed load ends the request once though two handlers hear it";
}

}  // namespace
