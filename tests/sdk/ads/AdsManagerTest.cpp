/*
 * Runs a real ads manager over recording providers and compares the shared call log, the analytics
 * events and the SDK log with what each test expects. StartWith registers the providers, writes
 * the settings and creates the manager; CompleteLoading then lets it choose its providers, and
 * only after that do frames, pauses and consent reach them. The order of the log matters, since
 * most tests compare it as a whole list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/providers/AdsProviderRegistry.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/services/GDPR/GDPREvents.h"
#include "tests/sdk/ads/RecordingAdsProvider.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ProcessOfItsOwn.h"
#include "tests/support/PublishedCoreSettings.h"
#include "tests/support/SdkLogCapture.h"

namespace {

using ZRAds::Ads::AdsManager;
using ZRAds::Ads::AdsProviderRegistry;
using Names = std::vector<std::string>;

// The manager makes one of every provider class the program registered, which stay registered for
// the process, so each test registers its own classes and runs in a process of its own.
class AdsManagerTest : public zrtest::EngineTest {
protected:
    // The test's provider classes and the settings' lists for interstitials and banners, then a
    // manager that waits for loading.
    void StartWith(const Names& interstitial, const Names& banner) {
        // Registration comes before the manager is created. The settings' lists refer to these
        // classes by their provider names "A", "B" and "Throwing".
        AdsProviderRegistry::Register<zrtest::ProviderA>();
        AdsProviderRegistry::Register<zrtest::ProviderB>();
        AdsProviderRegistry::Register<zrtest::ThrowingConsentProvider>();
        // This is a local copy, so the new lists reach the published settings only through SetAds
        // below.
        ZRGameSettings::Ads ads = m_settings.Settings().Ads();
        ZRGameSettings::AdsPlacementProviderWaterfall waterfall;
        waterfall.SetInterstitial(interstitial);
        waterfall.SetBanner(banner);
        ads.SetPlacementProviderWaterfall(waterfall);
        m_settings.Settings().SetAds(ads);
        m_manager = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        // No ads interface is passed, so these tests run without overlays.
        m_manager->Initialise(nullptr);
    }
    static void CompleteLoading() { ZRCore::Loading::LoadingManager::OnLoadingCompleted().Invoke(); }
    [[nodiscard]] static const Names& Calls() { return zrtest::RecordingAdsProvider::Calls(); }
    [[nodiscard]] nlohmann::json ActiveMediators() const {
        // Exactly one event is expected. With none, a null JSON value is returned, so the caller's
        // comparison fails instead of front() being called on an empty list.
        const auto events = m_analytics.Named("active_mediators");
        EXPECT_EQ(events.size(), 1u);
        return events.empty() ? nlohmann::json()
                              : nlohmann::json::parse(zrtest::AnalyticsEventLog::Text(events.front(), "very_long_string"));
    }

    zrtest::PublishedCoreSettings m_settings;
    zrtest::AnalyticsEventLog m_analytics;
    // A component of the game object made in StartWith, so the fixture does not delete it.
    AdsManager* m_manager = nullptr;
    zrtest::SdkLogCapture m_sdkLog;
};

TEST_F(AdsManagerTest, AnUnknownNameGivesItsSystemNoProviderAndLeavesTheOthers) {
    // The guard has to come before StartWith, which registers classes for the rest of the process.
    if (zrtest::RanInAProcessOfItsOwn()) return;
    StartWith({"Unknown"}, {"A"});
    CompleteLoading();
    // The interstitial list holds only the unknown name, so no DealInterstial is logged, while the
    // banner list still gets A.
    EXPECT_EQ(Calls(), (Names{"A.Init", "A.DealBanners"}));
    // Three classes are registered, but only the one a list names is counted.
    EXPECT_EQ(m_manager->GetProvidersInProject().size(), 1u);
}

TEST_F(AdsManagerTest, AProviderInTwoListsIsInitialisedOnceAndReportedActive) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    StartWith({"A"}, {"A"});
    CompleteLoading();
    // One Init although two lists name A, followed by one Deal call for each list, interstitials
    // first.
    EXPECT_EQ(Calls(), (Names{"A.Init", "A.DealInterstial", "A.DealBanners"}));
    EXPECT_EQ(ActiveMediators(), (nlohmann::json{{"A", 1}, {"B", 0}, {"Throwing", 0}}));
}

TEST_F(AdsManagerTest, WithoutListsEveryProviderIsReportedInactiveAndNoneInitialised) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    StartWith({}, {});
    CompleteLoading();
    EXPECT_TRUE(Calls().empty());
    // The event is still sent when nothing is in use, with a 0 for each registered provider.
    EXPECT_EQ(ActiveMediators(), (nlohmann::json{{"A", 0}, {"B", 0}, {"Throwing", 0}}));
}

TEST_F(AdsManagerTest, ProvidersAreChosenOnlyOnceLoadingHasCompletedAndOnlyOnce) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    StartWith({"A"}, {});
    // The pause, the consent and the two frames all come before loading completes, so none of them
    // may show up in the log.
    m_manager->DoOnApplicationPause(true);
    ZRGDPR::GDPR::GDPREvents::GDPRCanTrackEvent().Invoke(true);
    RunFrames(2);
    EXPECT_TRUE(Calls().empty()) << "nothing fans out before loading";

    CompleteLoading();
    // The second completion must neither initialise A again nor send a second active_mediators
    // event.
    CompleteLoading();
    m_manager->DoOnApplicationPause(false);
    // The earlier pause and consent are not replayed once A is chosen; only the pause call made
    // after loading arrives.
    EXPECT_EQ(Calls(), (Names{"A.Init", "A.DealInterstial", "A.Pause(false)"}));
    EXPECT_EQ(m_analytics.Named("active_mediators").size(), 1u);
}

TEST_F(AdsManagerTest, EveryFrameReachesEachProviderInUse) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    StartWith({"B"}, {"A"});
    CompleteLoading();
    // Removes the Init and Deal calls. The fixture's own Calls() returns a const reference, so the
    // provider's is used here.
    zrtest::RecordingAdsProvider::Calls().clear();
    RunFrames(1);
    // One frame gives one Update each, with the interstitial list's B ahead of the banner list's
    // A.
    EXPECT_EQ(Calls(), (Names{"B.Update", "A.Update"}));
}

TEST_F(AdsManagerTest, AProviderWhoseConsentFailsIsSkippedAndTheOthersStillGetIt) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    // The throwing provider stands first, so an exception that escaped the manager's loop would
    // keep the consent from A.
    StartWith({"Throwing", "A"}, {});
    CompleteLoading();
    ZRGDPR::GDPR::GDPREvents::GDPRCanTrackEvent().Invoke(true);
    EXPECT_EQ(Calls().back(), "A.SetConsent(true)");
    EXPECT_EQ(m_sdkLog.Count("Failed to set consent for provider zrtest.ThrowingConsentProvider"), 1);
}

TEST_F(AdsManagerTest, TheFacadesRequestsAlwaysFinish) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    StartWith({"A"}, {});
    CompleteLoading();
    int interstitials = 0;
    std::vector<AdsManager::VideoResult> rewards;
    m_manager->TryToShowInterstitial("interstitial_after_scan", [&] { ++interstitials; }, false);
    m_manager->ShowRewardAdAd("reward_double", [&](AdsManager::VideoResult result) { rewards.push_back(result); });
    // No frame runs between the requests and these checks, so both callbacks must have been called
    // before the requests returned.
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(rewards, (std::vector{AdsManager::VideoResult::Failed}));
    EXPECT_FALSE(m_manager->CanShowInterstitial("interstitial_after_scan", false));
}

}  // namespace
