// The mediation provider: its start of the SDKs, consent and segment, the format providers it makes,
// the order of its show callbacks, header-bidding loads and the banner height.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "platform/vendors/attribution/AttributionSdk.h"
#include "platform/vendors/headerbidding/HeaderBiddingSdk.h"
#include "sdk/ads/providers/AdsProviderIS.h"
#include "sdk/ads/providers/ISInterstitialsProvider.h"
#include "tests/sdk/ads/providers/MediationProviderTest.h"

namespace {

using nlohmann::json;
using vendors::headerbidding::HeaderBiddingSdk;
using vendors::mediation::MediationSdk;
using ZRAds::Ads::AdsProviderIS;

class AdsProviderISTest : public zrtest::MediationProviderTest {};

TEST_F(AdsProviderISTest, InitStartsTheSdkOnceAndAnUnansweredConsentTellsItNothing) {
    vendors::attribution::AttributionSdk::SetDeviceId("device-7");
    // Only rewarded videos are dealt, yet the SDK is started with all three ad units below: the
    // list does not follow the deals.
    m_provider.DealRewards();
    m_provider.Init(nullptr);
    // A repeated Init must not start the SDK again; the user id and the start are each recorded
    // once.
    m_provider.Init(nullptr);
    // Even a true argument is not passed on in this state, as the count of SetConsent calls shows.
    m_provider.SetConsent(true);

    EXPECT_EQ(MediationSdk::Calls("SetUserId"), (std::vector<json>{{{"call", "SetUserId"}, {"userId", "device-7"}}}));
    EXPECT_EQ(MediationSdk::Calls("SetManualLoadRewardedVideo").at(0)["manual"], true);
    EXPECT_EQ(MediationSdk::Calls("ShouldTrackNetworkState").at(0)["track"], true);
    const std::vector<json> inits = MediationSdk::Calls("Init");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0]["adUnits"], (json{"rewarded_video", "interstitial", "banner"}));
    EXPECT_EQ(CallCount("SetConsent"), 0u);
    // The counters go out as strings, so a number 0 would not compare equal here.
    EXPECT_EQ(MediationSdk::Calls("SetSegment").at(0)["customs"],
              (json{{"bootsCount", "0"}, {"cohortedAge", "0"}, {"impressionsCount", "0"}}));
    // Without a header-bidding key nothing is asked of the header-bidding SDK.
    EXPECT_TRUE(HeaderBiddingSdk::Calls("Initialise").empty());
}

TEST_F(AdsProviderISTest, OnlyFormatsDealtBeforeTheSdkReportsGetAFormatProvider) {
    Start(REWARDED);
    // The deal comes after Start and is therefore too late. The frames that follow give a wrongly
    // made format provider time to appear and to load.
    m_provider.DealInterstial();
    RunFrames(3);
    EXPECT_EQ(m_provider.InterstitialsProvider(), nullptr);
    EXPECT_EQ(m_provider.BannersProvider(), nullptr);
    ASSERT_NE(m_provider.RewardVideosProvider(), nullptr);
    // The base class answers true by default, so this shows that the provider asks its format
    // provider and takes a missing one as not ready.
    EXPECT_FALSE(m_provider.IsInterstitialReady());
    EXPECT_TRUE(m_provider.IsRewardedVideoAvailable("anywhere"));
    EXPECT_EQ(CallCount("LoadInterstitial"), 0u);
    EXPECT_EQ(CallCount("LoadBanner"), 0u);
}

TEST_F(AdsProviderISTest, ARewardedShowCallsBackBeforeItsShowAndAnInterstitialShowAfterIt) {
    Start();
    std::vector<std::string> order;
    // Each callback notes how many shows the SDK has recorded at that moment: 0 means that it ran
    // before the show, 1 that it ran after. Code that prepares for an ad in its callback depends
    // on this difference between the formats.
    m_provider.ShowRewardedVideo(
        "shop", [&order] { order.push_back("rv callback, shows " + std::to_string(CallCount("ShowRewardedVideo"))); });
    m_provider.ShowInterstitial("level_end", [&order] {
        order.push_back("int callback, shows " + std::to_string(CallCount("ShowInterstitial")));
    });
    EXPECT_EQ(order, (std::vector<std::string>{"rv callback, shows 0", "int callback, shows 1"}));

    // Both ads are on screen now: nothing to show and no callback.
    order.clear();
    // A show that cannot happen is dropped silently, so a caller cannot count on the callback as a
    // sign that the request has ended.
    m_provider.ShowRewardedVideo("shop", [&order] { order.push_back("rv"); });
    m_provider.ShowInterstitial("level_end", [&order] { order.push_back("int"); });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(CallCount("ShowRewardedVideo"), 1u);
}

TEST_F(AdsProviderISTest, HeaderBiddingSendsTheBidToTheSdkBeforeEachLoadAndLoadsAlsoWhenTheBidFails) {
    // The changed settings are written back from the inside out: the keys into aps, aps into the
    // mediator's settings, and those into the published ones. All of it happens before Start, so
    // that the provider finds the keys when it starts.
    ZRGameSettings::AdMediatorIronsource mediator = m_settings.Settings().AdSettingsIronSource();
    ZRGameSettings::AdsIronsourceAPSSettings aps = mediator.APS();
    ZRGameSettings::AdsIronsourceAPSPlatform keys = aps.Android();
    keys.SetAppKey("hb-app");
    keys.SetInterstitialKey("slot-int");
    keys.SetRewardKey("slot-rv");
    aps.SetAndroid(keys);
    mediator.SetAPS(aps);
    m_settings.Settings().SetAdSettingsIronSource(mediator);
    // The first bid fails. The load must go ahead all the same, only without network data, so a
    // missing bid costs no ad.
    HeaderBiddingSdk::SetBidScript({vendors::headerbidding::BidError{7, "no bid"}, 0.0, 0});
    Start(INTERSTITIALS);
    EXPECT_EQ(HeaderBiddingSdk::Calls("SetMraidSupportedVersions").at(0)["versions"], (json{"1.0", "2.0", "3.0"}));
    EXPECT_EQ(HeaderBiddingSdk::Calls("LoadAd").at(0)["slotId"], "slot-int");
    EXPECT_TRUE(m_log.Contains("onFailedWithError interstitial:no bid"));
    EXPECT_EQ(CallCount("SetNetworkData"), 0u);
    EXPECT_EQ(CallCount("LoadInterstitial"), 1u);

    // The new script has to be in place before the show, because the end of the shown ad leads to
    // the next load, and that load asks for a bid again. The frames below give the ad time to
    // close.
    HeaderBiddingSdk::SetBidScript({std::nullopt, 4.0, 0});
    m_provider.ShowInterstitial("level_end", nullptr);
    RunFrames(8);
    const std::vector<json> bids = MediationSdk::Calls("SetNetworkData");
    ASSERT_EQ(bids.size(), 1u);
    // The network data is itself JSON held in a string, hence the second parse.
    EXPECT_EQ(json::parse(bids[0]["networkData"].get<std::string>())["price"], 4.0);
    EXPECT_EQ(CallCount("LoadInterstitial"), 2u);
    // A load through header bidding tells that it is on its way.
    EXPECT_EQ(std::ranges::count(m_events.Take(), std::string("int load")), 2);
}

TEST_F(AdsProviderISTest, ThePauseTellsTheSdkAndTheResumeRefreshesTheSegment) {
    Start();
    m_provider.OnApplicationPause(true);
    m_provider.OnApplicationPause(false);
    EXPECT_EQ(MediationSdk::Calls("OnApplicationPause"),
              (std::vector<json>{{{"call", "OnApplicationPause"}, {"paused", true}},
                                 {{"call", "OnApplicationPause"}, {"paused", false}}}));
    // One segment comes from the start and one from the resume.
    EXPECT_EQ(CallCount("SetSegment"), 2u);
}

TEST_F(AdsProviderISTest, ABannerPositionOtherThanBottomIsTop) {
    Start(BANNERS);
    for (const auto position : {ZRAds::Ads::BannerPosition::TOP, static_cast<ZRAds::Ads::BannerPosition>(9)}) {
        // Setting the bottom first makes the test strict: a position that was ignored would leave
        // the banner there.
        m_provider.SetBannerPosition(ZRAds::Ads::BannerPosition::BOTTOM);
        m_provider.SetBannerPosition(position);
        // The position is read from the next load request, and a banner that is still up would
        // keep LoadBanner from making one.
        m_provider.DestroyBanner();
        m_provider.LoadBanner();
        const auto loads = MediationSdk::Calls("LoadBanner");
        ASSERT_FALSE(loads.empty());
        EXPECT_EQ(loads.back()["position"], "top");
    }
}

struct HeightCase {
    float dpi;
    float height;
};

class BannerHeightTest : public zrtest::EngineTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(BannerHeightTest, TheStandardBannerInPixelsRoundsUpToTens) {
    engine::DeviceProfile profile;
    profile.m_dpi = GetParam().dpi;
    ASSERT_TRUE(engine::Application::ApplyProfile(profile));
    // The provider is never started, as the height needs nothing but the screen density.
    EXPECT_EQ(AdsProviderIS().GetBannerHeight(), GetParam().height);
}

// The banner is 50 units high at 160 dpi. At 420 dpi that is 50 * 420 / 160 = 131.25, which rounds
// up to 140; at 161 dpi it is 50.3125, which already gives 60. At 320 dpi the result is exactly
// 100 and stays, so whole tens are not pushed up.
INSTANTIATE_TEST_SUITE_P(Densities, BannerHeightTest,
                         ::testing::Values(HeightCase{160.0f, 50.0f}, HeightCase{420.0f, 140.0f},
                                           HeightCase{320.0f, 100.0f}, HeightCase{161.0f, 60.0f}));

TEST(AdFormatStandardTest, TheSdksAdUnitsHaveStandardNamesAndOtherTextsStay) {
    EXPECT_EQ(AdsProviderIS::GetAdFormatStandard("interstitial"), "interstitial");
    EXPECT_EQ(AdsProviderIS::GetAdFormatStandard("rewarded_video"), "reward");
    EXPECT_EQ(AdsProviderIS::GetAdFormatStandard("banner"), "banner");
    // The match is exact, so different capitals make it an unknown text, which comes back
    // unchanged.
    EXPECT_EQ(AdsProviderIS::GetAdFormatStandard("Rewarded_Video"), "Rewarded_Video");
}

}  // namespace
