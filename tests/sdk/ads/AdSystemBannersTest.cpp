/*
 * Drives the banner system by calling the provider's load callbacks by hand, then reads the
 * provider's call log and the scene to see how the system reacted. SetUp enables banners, so one
 * LoadBanner is already logged when a test body starts. One test measures the gaps between loads
 * after failures, the other sends full-screen start and finish events.
 */
#include "sdk/ads/AdSystemBanners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/UI/BannerBackgroundScaler.h"
#include "tests/sdk/ads/AdSystemTestBase.h"

namespace {

using ZRAds::AdType;
using ZRAds::Ads::AdEvents;
using ZRAds::Ads::AdSystemBanners;

class AdSystemBannersTest : public zrtest::AdSystemTestBase {
protected:
    void SetUp() override {
        AdSystemTestBase::SetUp();
        m_system.Initialise({&m_provider}, m_ads);
        m_system.EnableBannerAds(true);
    }

    // Seconds between the provider's successive banner loads.
    [[nodiscard]] std::vector<float> LoadIntervals() const {
        std::vector<float> intervals;
        // A negative time means no load seen yet, so the first load adds no interval and five
        // loads give four.
        float last = -1.0f;
        for (const auto& call : m_provider.m_calls) {
            if (call.operation != "LoadBanner") continue;
            if (last >= 0.0f) intervals.push_back(call.realtime - last);
            last = call.realtime;
        }
        return intervals;
    }
    [[nodiscard]] static bool BackgroundActive() {
        const auto* scaler = engine::Object::FindObjectOfType<ZRAds::UI::BannerBackgroundScaler>();
        return scaler && scaler->gameObject()->activeInHierarchy();
    }

    AdSystemBanners m_system;
};

TEST_F(AdSystemBannersTest, FailedLoadsAreRetriedAfterDoublingDelaysAndALoadResetsTheDelay) {
    ASSERT_EQ(m_provider.Count("LoadBanner"), 1);
    for (int failure = 0; failure < 3; ++failure) {
        m_provider.OnBannerAdLoadFailed("no fill");
        // 41 seconds outlast the longest delay expected here, 40 seconds.
        RunFor(41.0f);
    }
    m_provider.OnBannerAdLoaded();
    m_provider.OnBannerAdLoadFailed("no fill");
    RunFor(11.0f);

    const std::vector<float> expected{10.0f, 20.0f, 40.0f, 10.0f};
    const std::vector<float> intervals = LoadIntervals();
    // Must stop the test on a mismatch, because the loop below indexes both lists.
    ASSERT_EQ(intervals.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(intervals[i], expected[i], 0.05f) << i;
}

TEST_F(AdSystemBannersTest, AFullScreenAdOfAnotherProviderTakesTheBannerDownUntilItFinishes) {
    struct Case {
        const char* adProvider;
        bool takenDown;
    };
    const Case cases[] = {{"A", false}, {"B", true}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.adProvider);
        // Drops the calls of SetUp and of the previous case, so the counts below start from zero.
        m_provider.m_calls.clear();
        m_provider.OnBannerAdLoaded();
        ASSERT_TRUE(BackgroundActive());

        AdEvents::SendFullscreenAdStartedEvent(testCase.adProvider);
        EXPECT_EQ(m_provider.Count("DestroyBanner"), testCase.takenDown ? 1 : 0);
        EXPECT_EQ(BackgroundActive(), !testCase.takenDown);

        // The finish event carries only the ad's format, so whether to load again depends on what
        // the start event did.
        AdEvents::SendFullscreenAdFinishedEvent(AdType::INTERSTITIAL);
        EXPECT_EQ(m_provider.Count("LoadBanner"), testCase.takenDown ? 1 : 0) << "loaded again when taken down";
        m_provider.OnBannerAdLoaded();
        EXPECT_TRUE(BackgroundActive());
    }
}

}  // namespace
