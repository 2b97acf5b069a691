/*
 * Drives the banner system through a recording provider: a test raises the provider's load events
 * or the hub's full-screen events by hand, then counts the calls the system made in answer. Both
 * tests run their cases in turn on one system, so a case starts from the state the one before it
 * left.
 */
#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/UI/BannerBackgroundScaler.h"
#include "sdk/ads/systems/AdSystemBanners.h"
#include "tests/sdk/ads/systems/AdSystemTestBase.h"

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

    // Answers false both when there is no scaler and when it, or a parent, is inactive.
    [[nodiscard]] static bool BackgroundActive() {
        const auto* scaler = engine::Object::FindObjectOfType<ZRAds::UI::BannerBackgroundScaler>();
        return scaler && scaler->gameObject()->activeInHierarchy();
    }

    AdSystemBanners m_system;
};

TEST_F(AdSystemBannersTest, FailedLoadsAreRetriedAfterDoublingDelaysAndALoadResetsTheDelay) {
    struct Case {
        bool loadedFirst;
        float delay;
    };
    // The delay carries over between cases: 10, 20 and 40 seconds double in turn, and the load
    // before the fourth failure brings it back to 10 instead of 80.
    const Case cases[] = {{false, 10.0f}, {false, 20.0f}, {false, 40.0f}, {true, 10.0f}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.delay);
        const int loads = m_provider.Count("LoadBanner");
        if (testCase.loadedFirst) m_provider.OnBannerAdLoaded();
        m_provider.OnBannerAdLoadFailed("no fill");
        // Looks 0.3 seconds before and after the due time: for a delay of 10, no load by 9.7 and
        // exactly one by 10.3.
        RunFor(testCase.delay - 0.3f);
        EXPECT_EQ(m_provider.Count("LoadBanner"), loads);
        RunFor(0.6f);
        EXPECT_EQ(m_provider.Count("LoadBanner"), loads + 1);
    }
}

TEST_F(AdSystemBannersTest, AFullScreenAdOfAnotherProviderTakesTheBannerDownUntilItFinishes) {
    struct Case {
        const char* adProvider;
        bool takenDown;
    };
    const Case cases[] = {{"A", false}, {"B", true}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.adProvider);
        // Starts the counts at zero, so each case expects plain 0 or 1.
        m_provider.m_calls.clear();
        m_provider.OnBannerAdLoaded();
        ASSERT_TRUE(BackgroundActive());

        AdEvents::SendFullscreenAdStartedEvent(testCase.adProvider);
        EXPECT_EQ(m_provider.Count("DestroyBanner"), testCase.takenDown ? 1 : 0);
        EXPECT_EQ(BackgroundActive(), !testCase.takenDown);

        AdEvents::SendFullscreenAdFinishedEvent(AdType::INTERSTITIAL);
        EXPECT_EQ(m_provider.Count("LoadBanner"), testCase.takenDown ? 1 : 0) << "loaded again when taken down";
        m_provider.OnBannerAdLoaded();
        EXPECT_TRUE(BackgroundActive());
    }
}

}  // namespace
