/*
 * Checks that whoever asks for an interstitial is called back exactly once, whether the request is
 * refused, replaced, shown, failed or closed by the player, and that the shared showing flag is
 * clear afterwards. Tests send requests through the fixture, which counts the callbacks by index,
 * and play the provider's and the player's part by hand. Initialise has to come before a request
 * that is meant to show. Further tests cover the clear overlay, chained interstitials and the
 * splash at launch, and a long random run mixes the events.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Format.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Random.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/UI/AdOverlayTemplates.h"
#include "sdk/ads/UI/ClearAdPopUp.h"
#include "sdk/ads/UI/IAdBreakPopup.h"
#include "sdk/ads/systems/AdSystemInterstitials.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "tests/sdk/ads/RecordingAdsProvider.h"
#include "tests/sdk/services/PlayerServicesFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace {

using ZRAds::Ads::AdSystemBase;
using ZRAds::Ads::AdSystemInterstitials;

// One interstitial loaded or not; a show takes it and reports the show at once.
struct InterstitialProvider : zrtest::RecordingAdsProvider {
    InterstitialProvider() : RecordingAdsProvider("Test") {}
    [[nodiscard]] bool IsInterstitialReady() const override { return ready; }
    // The shown callback runs inside this call, so the system must cope with a show reported
    // before its own request has returned.
    void ShowInterstitial(const std::string& location, ShowCalledCallback shown) override {
        shownAt.push_back(location);
        // Nothing here loads another ad: a test that wants a second show sets ready again itself.
        ready = false;
        if (shown) shown();
    }
    // Only counts. It neither touches ready nor raises a finished event, so a path that clears the
    // ad gets no further help from the provider.
    void ClearInterstitial() override { ++cleared; }

    bool ready = true;
    std::vector<std::string> shownAt;
    int cleared = 0;
};

using ClearOverlay = ZRAds::UI::ClearAdPopUp;

// Hands its two ways on to the test.
struct AdBreak : ZRCore::UI::PopUpBase, ZRAds::UI::IAdBreakPopup {
    void Initialize(std::function<void()> show, std::function<void()> reward) override {
        showInterstitial = std::move(show);
        rewardAdFinished = std::move(reward);
    }
    // Left public and unguarded, so a test can call either one, call one twice, or close the
    // pop-up without using them.
    std::function<void()> showInterstitial;
    std::function<void()> rewardAdFinished;
};

// Rules that let every listed location show at once: "open"; "closed" that cannot show; "break"
// with the ad-break pop-up; "double" followed by a second interstitial every time.
constexpr const char* SETTINGS = R"({"ads": {
    "interstitial": {"startDelay": 0, "startDelayFirst": 0, "globalCooldown": 0, "enableDoubleIntSystem": true,
        "locations": [{"location": "open", "canShow": true}, {"location": "closed", "canShow": false},
                      {"location": "break", "canShow": true, "enableAdBreakPopup": true},
                      {"location": "double", "canShow": true, "probability": 1.0},
                      {"location": "splash_interstitial", "canShow": true}]},
    "rewardAds": {"interstitialCoolDown": 0}}})";

// The members are public because the Path lambdas are not members of the fixture and drive it from
// outside.
class AdSystemInterstitialsTest : public zrtest::PlayerServicesFixture {
public:
    void SetUp() override {
        PlayerServicesFixture::SetUp();
        // In place before a test calls Initialise; a test that needs other rules overrides them
        // again first.
        CoreSettings().OverrideValues(SETTINGS);
        m_interface = engine::GameObject::Create("AdsInterface")->AddComponent<ZRAds::Interface::AdsInterface>();
        // Registers the overlay's template, so it must come before the Load below that looks it
        // up.
        ZRAds::UI::AdOverlayTemplates::Register();
        m_interface->SetClearAdOverlay(
            engine::Resources::Load<engine::Template>(ZRAds::Interface::AdsInterface::CLEAR_AD_OVERLAY));
        m_interface->SetAdBreakPopup(engine::TemplateRegistry::Register(
            "Tests/AdBreak", [](engine::GameObject& root) { root.AddComponent<AdBreak>(); }));
        RunFrames(2);  // real time since start-up passes the start delay of 0 ms from the second frame
    }

    void Initialise() { m_system.Initialise({&m_provider}, m_interface); }
    // A request whose callbacks are counted in m_calls; answers its index.
    std::size_t Request(const std::string& location, bool skipCoolDown = false) {
        // The callback keeps an index and not a reference, since m_calls may reallocate as
        // requests are added. The zero is pushed before the request because a refusal calls back
        // inside TryToShowInterstitial.
        const std::size_t index = m_calls.size();
        m_calls.push_back(0);
        Advance(1);  // the cooldowns of 0 ms must be strictly passed
        m_system.TryToShowInterstitial(location, [this, index] { ++m_calls[index]; }, skipCoolDown);
        return index;
    }
    // Plays the provider's close event. It does not make another ad ready, and the tests also send
    // it when nothing is on screen.
    void Finish() { m_provider.OnInterstitialAdFinished(std::nullopt); }
    static void Wait(float seconds) { RunFor(seconds); }
    // The system's causes, system and mediator, as the refusal analytics carry them.
    [[nodiscard]] std::vector<std::string> Refusals() const {
        // Each entry is "system/mediator" with the unused half empty: "ADS_NOT_ENABLED/" comes
        // from the system and "/NO_FILL" from the mediator.
        std::vector<std::string> causes;
        for (const auto& event : m_analytics.Named("no_fill"))
            causes.push_back(zrtest::AnalyticsEventLog::Text(event, "app_ad_rejection_cause_system") + "/" +
                             zrtest::AnalyticsEventLog::Text(event, "app_ad_rejection_cause_mediator"));
        return causes;
    }
    // Null when no ad break is up, which tests use to tell whether the pop-up came.
    [[nodiscard]] static AdBreak* AdBreakOnScreen() { return engine::Object::FindObjectOfType<AdBreak>(); }
    [[nodiscard]] static ClearOverlay* OverlayOnScreen() { return engine::Object::FindObjectOfType<ClearOverlay>(); }

    zrtest::AnalyticsEventLog m_analytics;
    // Not owned: the component belongs to the game object created in SetUp.
    ZRAds::Interface::AdsInterface* m_interface = nullptr;
    InterstitialProvider m_provider;
    // Declared after the provider and so destroyed before it, as it was given a pointer to it.
    AdSystemInterstitials m_system;
    std::vector<int> m_calls;
};

// ---- Exactly one callback on every path --------------------------------------------------------

struct Path {
    const char* name;
    std::function<void(AdSystemInterstitialsTest&)> run;
};

class EveryPathTest : public AdSystemInterstitialsTest, public ::testing::WithParamInterface<Path> {};

// Only the first request must be answered when the path ends. In Superseded, for instance, the
// second one is still on screen then and gets its callback from the Finish below.
TEST_P(EveryPathTest, TheRequesterHearsBackExactlyOnceAndTheFlagEndsClear) {
    GetParam().run(*this);
    // Guards front(), which is undefined on an empty vector.
    ASSERT_FALSE(m_calls.empty());
    EXPECT_EQ(m_calls.front(), 1) << "when the path ends";

    // Whatever the provider or the player do later reaches nobody twice.
    Finish();
    m_provider.OnInterstitialAdShowFailed("late");
    // Longer than the half second after which the clear overlay comes, so an overlay left
    // scheduled by the path would appear here and be closed too.
    RunFor(1.0f);
    if (ClearOverlay* overlay = OverlayOnScreen()) overlay->OnClosePressed();
    RunFor(0.3f);  // the outro
    for (const int calls : m_calls) EXPECT_EQ(calls, 1);
    EXPECT_FALSE(AdSystemBase::IsAdShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Interstitials, EveryPathTest,
    ::testing::Values(
        Path{"NotInitialised", [](AdSystemInterstitialsTest& t) { t.Request("open"); }},
        Path{"Refused",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 // No provider event follows: a refused request has to be answered within the call
                 // itself.
                 t.Request("closed");
             }},
        Path{"NoProvider",
             [](AdSystemInterstitialsTest& t) {
                 t.m_system.Initialise({}, t.m_interface);
                 t.Request("open");
             }},
        Path{"NoFill",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 t.m_provider.ready = false;
                 t.Request("open");
             }},
        Path{"Superseded",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 t.Request("open");
                 // The second request answers the first, whose ad never reports an end in this
                 // path.
                 t.Request("open");
             }},
        Path{"Finished",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 t.Request("open");
                 // Starting the show is not an outcome: the requester waits until the ad closes.
                 EXPECT_EQ(t.m_calls[0], 0);
                 t.Finish();
             }},
        Path{"ShowFailed",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 t.Request("open");
                 t.m_provider.OnInterstitialAdShowFailed("error");
             }},
        Path{"LoadFailed",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 t.Request("open");
                 // A load failure that arrives after the show began also has to end the request.
                 t.m_provider.OnInterstitialAdLoadFailed("error");
             }},
        Path{"OverlayClosed",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 t.Request("open");
                 // Past the half second at which the overlay comes.
                 t.Wait(0.6f);
                 ASSERT_NE(t.OverlayOnScreen(), nullptr);
                 // The provider never reports this ad as finished, so closing the overlay is the
                 // only thing that can answer the requester.
                 t.OverlayOnScreen()->OnClosePressed();
                 t.Wait(0.3f);  // the outro
                 // Closing the overlay also tells the provider to drop the ad, once.
                 EXPECT_EQ(t.m_provider.cleared, 1);
             }},
        Path{"AdBreakRewardAd",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 t.Request("break");
                 ASSERT_NE(t.AdBreakOnScreen(), nullptr);
                 t.AdBreakOnScreen()->rewardAdFinished();
                 // Watching the reward ad replaces the interstitial, so the request ends without a
                 // show.
                 EXPECT_TRUE(t.m_provider.shownAt.empty());
             }},
        Path{"AdBreakClosedByThePlayer",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 t.Request("break");
                 ASSERT_NE(t.AdBreakOnScreen(), nullptr);
                 // Neither callback was used, yet closing the pop-up must still count as an
                 // answer.
                 t.AdBreakOnScreen()->Close(false);
             }},
        Path{"AdBreakInterstitial",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 t.Request("break");
                 AdBreak* popup = t.AdBreakOnScreen();
                 ASSERT_NE(popup, nullptr);
                 popup->showInterstitial();
                 popup->showInterstitial();  // a second trigger starts nothing
                 EXPECT_EQ(t.m_provider.shownAt.size(), 1u);
                 t.Finish();
             }},
        Path{"ThrowingCallback",
             [](AdSystemInterstitialsTest& t) {
                 t.Initialise();
                 // Bypasses Request, so this callback is not in m_calls and the first counted
                 // request is the one below. The refusal runs the callback inside the call, so its
                 // exception must neither escape nor keep the next request from showing.
                 t.m_system.TryToShowInterstitial("closed", [] { throw std::runtime_error("requester"); }, false);
                 t.Request("open");
                 t.Finish();
             }}),
    [](const ::testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

// ---- Refusals, the ad on screen and the overlay ------------------------------------------------

TEST_F(AdSystemInterstitialsTest, ASwitchedOffSystemRefusesWithoutAskingTheRules) {
    Initialise();
    m_system.SetAdsEnabled(false);
    // The rules would refuse this location as well; the recorded cause shows that the switch is
    // looked at first.
    Request("closed");
    EXPECT_EQ(Refusals(), (std::vector<std::string>{"ADS_NOT_ENABLED/"}));
    EXPECT_FALSE(m_sdkLog.Contains("Interstitial found location"));
    EXPECT_FALSE(m_system.CanShowInterstitial("open", false));
}

TEST_F(AdSystemInterstitialsTest, AnAdThatPassesTheRulesButHasNoFillIsReportedByTheMediator) {
    Initialise();
    m_provider.ready = false;
    Request("open");
    EXPECT_EQ(Refusals(), (std::vector<std::string>{"/NO_FILL"}));
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(m_analytics.Named("no_fill").front(), "app_ad_location"), "open");
    // True although no ad is ready: this answers what the rules allow, not whether an ad could be
    // shown now.
    EXPECT_TRUE(m_system.CanShowInterstitial("open", false)) << "the rules assume an ad is ready";
}

// A request while an ad is on screen calls the earlier requester back at once but leaves the ad's
// flag and overlay: only the ad's close ends them.
TEST_F(AdSystemInterstitialsTest, ANewRequestNeverClearsTheFlagOfTheAdOnScreen) {
    Initialise();
    Request("open");
    RunFor(0.6f);
    ASSERT_NE(OverlayOnScreen(), nullptr);
    // The new request is refused at once because an ad is showing, so both requesters have been
    // called while the first ad is still up.
    Request("double");
    EXPECT_EQ(m_calls, (std::vector<int>{1, 1}));
    EXPECT_EQ(Refusals(), (std::vector<std::string>{"AD_SHOWING_ALREADY/"}));
    EXPECT_TRUE(AdSystemBase::IsAdShowing());
    EXPECT_NE(OverlayOnScreen(), nullptr);

    std::vector<std::string> shown;
    // Held in a local so that it lasts to the end of the test; shown is declared first and
    // outlives it.
    const ZRCore::Subscription recording =
        ZRAds::Ads::AdEvents::InterstitialAdShown().Subscribe([&](const std::string& at) { shown.push_back(at); });
    Finish();
    // The last request was for "double", but the event must name the location of the ad that
    // actually closed.
    EXPECT_EQ(shown, (std::vector<std::string>{"open"})) << "the cooldown goes to where the ad showed";
    EXPECT_FALSE(AdSystemBase::IsAdShowing());
    // The flag is clear as soon as the ad closes, while the overlay is given one frame to go.
    RunFrames(1);
    EXPECT_EQ(OverlayOnScreen(), nullptr);
}

// The overlay counts real time, so a paused game still gets it.
TEST_F(AdSystemInterstitialsTest, TheClearOverlayComesAfterHalfASecondOfRealTime) {
    Initialise();
    engine::Time::SetTimeScale(0.0f);
    Request("open");
    // Nothing at 0.45 seconds and the overlay at 0.55 bracket the half second. With the time scale
    // at 0, a timer on game time would never fire.
    RunFor(0.45f);
    EXPECT_EQ(OverlayOnScreen(), nullptr);
    RunFor(0.1f);
    EXPECT_NE(OverlayOnScreen(), nullptr);
}

// Under the fixed rules the chained request meets the location's cooldown restarted in the same
// millisecond, so the chain is shown under the adaptive rules, which have no cooldowns.
TEST_F(AdSystemInterstitialsTest, AtMostTwoInterstitialsFollowEachOther) {
    // A probability of 1.0 takes chance out of the follow-up, so only the limit on the chain can
    // stop it.
    CoreSettings().OverrideValues(R"({"ads": {"enableMetricAdaptiveAdSystem": true, "interstitial": {"locations": [
        {"location": "double", "canShow": true, "probability": 1.0, "impressionsThreshold": [0.0]}]}}})");
    Initialise();
    Request("double");
    // The show used up the ad, and the follow-up is requested inside Finish, so the next ad has to
    // be ready before that call.
    m_provider.ready = true;
    Finish();
    EXPECT_EQ(m_calls[0], 0) << "the second interstitial takes over the request";
    // Offers a third ad, so that its absence is due to the limit and not to a missing fill.
    m_provider.ready = true;
    Finish();
    EXPECT_EQ(m_calls[0], 1);
    EXPECT_EQ(m_provider.shownAt, (std::vector<std::string>{"double", "double"}));
    EXPECT_EQ(ZRCore::SaveData::BucketUseStats::InterstitialsWatched(), 2);
}

// ---- The splash interstitial -------------------------------------------------------------------

struct Splash {
    int startShowingAfterBoots;
    int showEveryXBoots;
    int boot;
    bool gameStarted;
    bool shows;
};

class SplashTest : public AdSystemInterstitialsTest, public ::testing::WithParamInterface<Splash> {};

TEST_P(SplashTest, TheFirstReadyAdShowsAtLaunchOnTheChosenBoots) {
    const Splash& splash = GetParam();
    // Doubled braces come out as single ones and {0} and {1} take the two numbers. The splash
    // location itself is still the one from SETTINGS.
    CoreSettings().OverrideValues(ZRCore::Format(R"({{"ads": {{"interstitial": {{"splashSettings":
        {{"startShowingAfterBoots": {0}, "showEveryXBoots": {1}}}}}}}}})",
                                                 splash.startShowingAfterBoots, splash.showEveryXBoots));
    // Set before Initialise, so the system sees the chosen boot from the start.
    ZRCore::SaveData::BucketUseStats::SetBootCount(splash.boot);
    Initialise();
    // A game already under way when the first ad becomes ready means that the splash comes too
    // late and must not show.
    if (splash.gameStarted) ZRGameCore::Events::GameCoreEvents::SendGameStageStartedEvent();
    m_provider.OnInterstitialAdReady();
    // Ends the splash if there was one. The second ready ad then tests the limit per run, since
    // nothing on screen blocks it any more.
    Finish();
    m_provider.ready = true;
    m_provider.OnInterstitialAdReady();
    const auto expected = splash.shows ? std::vector<std::string>{"splash_interstitial"} : std::vector<std::string>{};
    EXPECT_EQ(m_provider.shownAt, expected) << "at most once per run";
}

// An interval of 0 shows nothing. A start of 2 keeps boot 1 empty. With a start of 1 and an
// interval of 2, boot 3 shows nothing and boot 4 does, so the interval counts multiples of the
// boot number and not boots since the start.
INSTANTIATE_TEST_SUITE_P(Interstitials, SplashTest,
                         ::testing::Values(Splash{0, 0, 1, false, false}, Splash{1, 1, 1, false, true},
                                           Splash{2, 1, 1, false, false}, Splash{1, 2, 3, false, false},
                                           Splash{1, 2, 4, false, true}, Splash{1, 1, 1, true, false}),
                         [](const ::testing::TestParamInfo<Splash>& info) {
                             const Splash& s = info.param;
                             // Gives names such as From1Every2Boot4. The suffix is needed because
                             // the second and last cases share their numbers and would otherwise
                             // get the same name, which GoogleTest rejects.
                             return ZRCore::Format("From{0}Every{1}Boot{2}{3}", s.startShowingAfterBoots,
                                                   s.showEveryXBoots, s.boot, s.gameStarted ? "Started" : "");
                         });

// ---- A property: random requests and provider scripts ------------------------------------------

// Requests, provider answers, the player's closes and time in random order: no requester is ever
// called twice, and once the last ad has ended every requester has been called and the flag is clear.
TEST_F(AdSystemInterstitialsTest, RandomScriptsGiveEveryRequestExactlyOneOutcome) {
    Initialise();
    // A fixed seed makes each run take the same steps, so a failing step number can be reached
    // again.
    ZRCore::Random::InitState(24);
    // "unknown" is not in the settings, so requests for a location without rules are covered as
    // well.
    const std::vector<std::string> locations{"open", "closed", "break", "double", "unknown"};
    for (int step = 0; step < 3000; ++step) {
        // The upper bound is exclusive: 0 to 8 are drawn, and 8 falls to the default. The same
        // holds for the index below, where 0 to 4 fit the five locations.
        switch (ZRCore::Random::Range(0, 9)) {
            case 0: Request(locations[static_cast<std::size_t>(ZRCore::Random::Range(0, 5))]); break;
            case 1: m_provider.ready = !m_provider.ready; break;
            case 2: Finish(); break;
            case 3: m_provider.OnInterstitialAdShowFailed("error"); break;
            case 4: m_provider.OnInterstitialAdLoadFailed("error"); break;
            case 5: RunFor(0.3f); break;
            case 6:
                if (ClearOverlay* overlay = OverlayOnScreen()) overlay->OnClosePressed();
                break;
            case 7:
                if (AdBreak* popup = AdBreakOnScreen())
                    (ZRCore::Random::Range(0, 2) == 0 ? popup->showInterstitial : popup->rewardAdFinished)();
                break;
            // Switches the system off in one draw of four, so most requests still meet an enabled
            // system.
            default: m_system.SetAdsEnabled(ZRCore::Random::Range(0, 4) != 0); break;
        }
        // Checked after each step, so a failure names the step that caused the second call. Zero
        // is allowed, as a request may still be waiting for its ad.
        for (const int calls : m_calls) ASSERT_LE(calls, 1) << "step " << step;
    }
    // Closing an ad can start a follow-up, which needs a close of its own. At most two follow each
    // other, so three rounds leave nothing open; the pop-up goes first because its request has no
    // ad to finish yet.
    for (int round = 0; round < 3; ++round) {
        if (AdBreak* popup = AdBreakOnScreen()) popup->rewardAdFinished();
        Finish();
        RunFrames(1);
    }
    for (const int calls : m_calls) EXPECT_EQ(calls, 1);
    EXPECT_FALSE(AdSystemBase::IsAdShowing());
}

}  // namespace
