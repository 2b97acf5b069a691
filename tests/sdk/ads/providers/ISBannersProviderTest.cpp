// The mediation provider's banners over the scripted SDK: the first request, banners on and off,
// retries only while banners are wanted, and paid banner impressions.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/providers/ISBannersProvider.h"
#include "tests/sdk/ads/providers/MediationProviderTest.h"

namespace {

using Events = std::vector<std::string>;
using vendors::mediation::BannerScript;
using vendors::mediation::MediationError;
using vendors::mediation::MediationSdk;

class ISBannersProviderTest : public zrtest::MediationProviderTest {
protected:
    // Usable only after a Start that deals banners; before that there is no banners provider to
    // dereference.
    [[nodiscard]] ZRAds::Ads::ISBannersProvider& Banners() const { return *m_provider.BannersProvider(); }
};

TEST_F(ISBannersProviderTest, TheFirstBannerIsRequestedAtOnceAndShowAdsLoadsOnlyWithoutOne) {
    Start(BANNERS);
    EXPECT_EQ(CallCount("LoadBanner"), 1u);
    EXPECT_TRUE(Banners().PendingImpressionData());
    // The start has already requested a banner, so neither of these calls may send a second
    // request.
    m_provider.LoadBanner();
    m_provider.LoadBanner();
    EXPECT_EQ(CallCount("LoadBanner"), 1u);

    m_provider.DestroyBanner();
    EXPECT_FALSE(Banners().PendingImpressionData());
    EXPECT_EQ(CallCount("DestroyBanner"), 1u);
    m_provider.DestroyBanner();  // already down
    EXPECT_EQ(CallCount("DestroyBanner"), 1u);
    // After a destroy there is no banner left, so this call does reach the SDK again.
    m_provider.LoadBanner();
    RunFrames(2);
    EXPECT_EQ(CallCount("LoadBanner"), 2u);
    EXPECT_TRUE(MediationSdk::IsBannerVisible());
    m_provider.SetBannersVisible(false);
    EXPECT_FALSE(MediationSdk::IsBannerVisible());
}

TEST_F(ISBannersProviderTest, AFailedBannerRetriesWhileBannersAreWantedAndNotAfter) {
    BannerScript noFill;
    noFill.loadDelayFrames = 0;
    noFill.loadError = MediationError::NoFill();
    MediationSdk::SetBannerScript(noFill);
    Start(BANNERS);
    m_provider.LoadBanner();  // the first request is still failing: banners wanted
    // The time covers one retry: the first failure makes the attempt count 1 and the failed retry
    // makes it 2, with two requests sent in all.
    RunFor(2.2f);
    EXPECT_EQ(CallCount("LoadBanner"), 2u);
    EXPECT_EQ(Banners().RetryAttempt(), 2);
    // Taking the banner down also ends the wish for one, so the retry that would be due next must
    // not be sent in the seconds that follow.
    m_provider.DestroyBanner();
    RunFor(5.0f);
    EXPECT_EQ(CallCount("LoadBanner"), 2u);
    const Events events = m_events.Take();
    EXPECT_EQ(events.front(), "banner load failed code 1001: No fill");
}

TEST_F(ISBannersProviderTest, EachPaidBannerImpressionHasItsOwnIdAndIsPaid) {
    Start(BANNERS);
    m_provider.LoadBanner();
    // The id is copied as a string before the banner goes, because the next load brings impression
    // data of its own.
    const std::string firstId = m_provider.GetCoreBannerImpressionData()->AdUnitIdentifier;
    m_provider.DestroyBanner();
    m_provider.LoadBanner();
    RunFrames(2);
    ASSERT_EQ(m_events.paid.size(), 2u);
    EXPECT_NE(m_events.paid[1].AdUnitIdentifier, firstId);
    EXPECT_EQ(m_events.paid[1].AdFormatStandard, "banner");
    EXPECT_EQ(m_events.paid[1].AdFormat, ZRAds::Ads::AdFormat::BANNER);
    // Each paid impression is reported to analytics once, the replaced banner's included.
    EXPECT_EQ(m_analytics.Named("ad_impression_unified").size(), 2u);
}

}  // namespace
