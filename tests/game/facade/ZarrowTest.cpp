/*
 * Drives the game's static facade to the SDK through ads, localised texts, delayed calls and
 * analytics, and checks what it answers when the services behind it are absent. The main fixture
 * builds the core canvas, a text table and, on request, a live ads stack over a scripted mediation
 * SDK. Requests go in through the facade; results come back as callback counts, recorded SDK
 * calls, visible texts and log lines. Ads, pop-ups and timers progress only while the tests run
 * engine time. Two smaller fixtures cover a bare engine and the analytics session.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/UI/CorePopUpTemplates.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/sdk/ads/AdsStack.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/sdk/core/UI/CoreUITestBase.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/PublishedCoreSettings.h"
#include "tests/support/TempAssetsFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using ZRCore::Umbrella;

TEST(AdLocationsTest, TheLocationsAreTheNamesRemoteSettingsAddress) {
    // The names are written out a second time on purpose: a changed constant then fails here
    // instead of silently no longer matching the name used elsewhere.
    const std::vector<std::pair<std::string_view, std::string_view>> table = {
        {AdLocations::INTERSTITIAL_AFTER_SCAN, "interstitial_after_scan"},
        {AdLocations::INTERSTITIAL_AFTER_FOLLOW, "interstitial_after_follow"},
        {AdLocations::INTERSTITIAL_AFTER_RAMMING, "interstitial_after_ramming"},
        {AdLocations::INTERSTITIAL_AFTER_INTERROGATION, "interstitial_after_interrogation"},
        {AdLocations::INTERSTITIAL_BEFORE_END, "interstitial_before_end"},
        {AdLocations::INTERSTITIAL_ROLLING_CAR, "interstitial_rolling_car"},
        {AdLocations::INTERSTITIAL_POLICE_STORY_BUTTON_DISPLAY, "interstitial_police_story_button_display"},
        {AdLocations::INTERSTITIAL_POLICE_STORY_BUTTON_PRESS, "interstitial_police_story_button_press"},
        {AdLocations::INTERSTITIAL_POLICE_STORY_FAIL, "interstitial_police_story_fail"},
        {AdLocations::INT_META_ENTER, "int_meta_enter"},
        {AdLocations::INT_META_EXIT, "int_meta_exit"},
        {AdLocations::INT_META_COLLECT, "int_meta_collect"},
        {AdLocations::INT_META_PASSIVE, "int_meta_passive"},
        {AdLocations::MONEY_TRUCK, "money_truck"},
        {AdLocations::REWARD_BRIBE, "reward_bribe"},
        {AdLocations::REWARD_TOOL_UNLOCK, "reward_tool_unlock"},
        {AdLocations::REWARD_ROBBERY, "reward_robbery"},
        {AdLocations::REWARD_POLICE_STORY_TASER, "reward_police_story_taser"},
        {AdLocations::REWARD_CHOPPER, "reward_chopper"},
        {AdLocations::REWARD_COSMETIC, "reward_cosmetic"},
        {AdLocations::SHOP_MONEY, "shop_money"},
    };
    for (const auto& [location, name] : table) EXPECT_EQ(location, name);
}

// How the ads part stands when a request is made.
enum class Ads { NotPublished, WithoutManager, Live };

// The core canvas with the SDK's info pop-up, a localisation table, and the ads part of a case.
class ZarrowTest : public zrtest::CoreUITestBase {
protected:
    void SetUp() override {
        m_saveData = &m_saveDataManager;  // the ads stamp their events from the save buckets
        CoreUITestBase::SetUp();
        // The preferences are kept in a folder belonging to the fixture, so tests do not see each
        // other's values.
        engine::PlayerPrefs::Open(m_prefsFolder.Path() / "prefs.db");
        m_saveDataManager.Initialise(nullptr, {}, nullptr);
        ZRCore::UI::CorePopUpTemplates::Register();
        m_interface->SetInfoPopUp(
            engine::Resources::Load<engine::Template>(ZRCore::UI::CorePopUpTemplates::INFO_POPUP));
        // Broken asks for argument {1}, while the tests pass a single argument, which is {0}. It
        // is the text that cannot be formatted.
        m_assets.Write("Configs/Localisation/Localisation_en.txt",
                       R"({"locale": "en", "version": 1, "text": {
                           "PopupNoConnection": {"NoAdToShow": "No ad to show right now", "Okay": "Okay"},
                           "Patrol": {"Fine": "Fine: {0} coins", "Broken": "Fine: {1} coins"}}})");
        // The pop-up's intro and outro, as shipped.
        std::ifstream shipped(engine::Resources::ShippedAssets() / "Resources/Animators/PopUp.json");
        std::stringstream controller;
        controller << shipped.rdbuf();
        m_assets.Write("Animators/PopUp.json", controller.str());
        // The manager is initialised after the table has been written, since the texts have to be
        // there when it loads them.
        m_textManager.Initialise();
        Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
    }
    void TearDown() override {
        // Reachability is static state that outlives the fixture, so a test that went offline
        // would otherwise leave the next one offline.
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // TearDown runs before the members are destroyed, so the database is closed while its
        // folder still exists.
        engine::PlayerPrefs::Close();
        CoreUITestBase::TearDown();
    }

    // Live: the ads manager over the mediation stand-in, with rules that let every location show.
    void Publish(Ads ads) {
        // NotPublished falls through both checks and leaves the umbrella untouched; WithoutManager
        // publishes an ads part with nothing behind it.
        if (ads == Ads::WithoutManager) Umbrella::InitialiseAdsUmbrella(nullptr);
        if (ads != Ads::Live) return;
        m_settings.emplace();
        m_settings->Settings().OverrideValues(R"({"ads": {"interstitial": {"startDelay": 0, "startDelayFirst": 0,
            "globalCooldown": 0, "locations": [{"location": "int_meta_exit", "canShow": true}]}}})");
        m_ads.emplace(m_settings->Settings());
        m_ads->Start();
    }
    // The placements the mediation SDK was asked to show the format at.
    [[nodiscard]] static std::vector<std::string> ShownAt(std::string_view call) {
        std::vector<std::string> placements;
        // Calls come back in the order they were recorded. Reading the placement requires the
        // field to be present, so this suits only calls that carry one.
        for (const auto& record : vendors::mediation::MediationSdk::Calls(call))
            placements.push_back(record.at("placement").get<std::string>());
        return placements;
    }

    [[nodiscard]] static bool Shows(std::string_view text) {
        // The whole text has to match; a label that merely contains it does not count.
        for (const auto& visible : engine::ui::Inspector::VisibleTexts())
            if (visible.text == text) return true;
        return false;
    }

    zrtest::TempAssetsFolder m_assets;
    zrtest::TempFolder m_prefsFolder;
    ZRCore::SaveData::SaveDataManager m_saveDataManager;
    ZRLocalisation::Localisation::TextManager m_textManager;
    // Both are created only by Publish with Live. The ads stack is built from the settings, so it
    // is declared after them: members are destroyed in reverse order, and the stack goes before
    // the settings and the save data it uses.
    std::optional<zrtest::PublishedCoreSettings> m_settings;
    std::optional<zrtest::AdsStack> m_ads;
    // The callbacks count rather than set a flag, so a callback that runs twice is noticed as well
    // as one that never runs.
    int m_finished = 0;
    int m_success = 0;
    int m_fail = 0;
};

TEST_F(ZarrowTest, AnInterstitialWithoutAnAdsManagerFinishesAtOnce) {
    // NotPublished has to come first, because the second state publishes an ads part and nothing
    // here takes it back.
    for (const Ads ads : {Ads::NotPublished, Ads::WithoutManager}) {
        Publish(ads);
        m_finished = 0;
        Zarrow::ShowInterstitialAd(std::string(AdLocations::INTERSTITIAL_BEFORE_END), [this] { ++m_finished; });
        EXPECT_EQ(m_finished, 1);
    }
    // There is nothing to compare here; the call passes by not invoking the empty callback.
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INTERSTITIAL_BEFORE_END), nullptr);  // no callback given
}

TEST_F(ZarrowTest, AnInterstitialFinishesOnceWhenTheAdsManagerAnswers) {
    Publish(Ads::Live);

    Zarrow::ShowInterstitialAd(std::string(AdLocations::INT_META_EXIT), [this] { ++m_finished; });
    EXPECT_EQ(ShownAt("ShowInterstitial"), std::vector<std::string>{"int_meta_exit"});
    EXPECT_EQ(m_finished, 0) << "the ad is still showing";

    // A second of engine time lets the scripted ad run to its close, which is what triggers the
    // callback.
    RunFor(1.0f);
    EXPECT_EQ(m_finished, 1);
}

TEST_F(ZarrowTest, ARewardAdWithoutAnAdsManagerFailsAtOnce) {
    for (const Ads ads : {Ads::NotPublished, Ads::WithoutManager}) {
        Publish(ads);
        // Only the failures start again from 0 in each round. The successes are never reset, as
        // they must stay at 0 throughout.
        m_fail = 0;
        Zarrow::ShowRewardAd(
            std::string(AdLocations::REWARD_BRIBE), [this] { ++m_success; }, [this] { ++m_fail; });
        EXPECT_EQ(m_fail, 1);
        EXPECT_EQ(m_success, 0);
        EXPECT_FALSE(ZRCore::UI::PopUpBase::IsTherePopupActive());
    }
    Zarrow::ShowRewardAd(std::string(AdLocations::REWARD_BRIBE), nullptr, nullptr);  // no callbacks given
}

// One result of a reward ad as the mediation SDK's script brings it about, with the callback it runs
// and the info pop-up it opens.
struct RewardCase {
    // The name also becomes part of the test's name, so it has to be unique and free of spaces and
    // punctuation.
    const char* name;
    vendors::mediation::FullScreenScript script;
    int success;
    int fail;
    // Whether a pop-up is open one second after the request, at which time the callback has
    // already run.
    bool popUp;
    // Kept apart from popUp because a failure for lack of internet opens a pop-up too, but with a
    // different text.
    bool noAdText;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }

// The parameter interface is added separately because the fixture already derives from a test
// class of its own.
class ZarrowRewardTest : public ZarrowTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(ZarrowRewardTest, EachResultRunsExactlyOneCallback) {
    const RewardCase& c = GetParam();
    Publish(Ads::Live);
    // The script has to be in place before the ad is requested, since it decides how that ad ends.
    vendors::mediation::MediationSdk::SetRewardedVideoScript(c.script);

    Zarrow::ShowRewardAd(
        std::string(AdLocations::REWARD_CHOPPER), [this] { ++m_success; }, [this] { ++m_fail; });
    EXPECT_EQ(ShownAt("ShowRewardedVideo"), std::vector<std::string>{"reward_chopper"});
    // The sum checks both counters at once: neither callback may run while the ad is up.
    EXPECT_EQ(m_success + m_fail, 0) << "nothing happens before the result";

    RunFor(1.0f);

    EXPECT_EQ(m_success, c.success);
    EXPECT_EQ(m_fail, c.fail) << "fail does not wait for the pop-up";
    EXPECT_EQ(ZRCore::UI::PopUpBase::IsTherePopupActive(), c.popUp);
    EXPECT_EQ(Shows("No ad to show right now"), c.noAdText);
}

// Builds the script for one ad. Without an error the ad shows and ends in the given order; with
// one it fails to show, and the order no longer matters, as the two failed cases below
// demonstrate.
vendors::mediation::FullScreenScript Script(vendors::mediation::RewardOrder order,
                                          std::optional<vendors::mediation::MediationError> showError = std::nullopt) {
    vendors::mediation::FullScreenScript script;
    script.rewardOrder = order;
    script.showError = std::move(showError);
    return script;
}

using vendors::mediation::MediationError;
using vendors::mediation::RewardOrder;
// Only a finished ad succeeds. A failed ad fails and opens a pop-up, whose text depends on the
// error code, while an ad closed without its reward fails without a pop-up, since the player chose
// to leave.
INSTANTIATE_TEST_SUITE_P(
    Results, ZarrowRewardTest,
    ::testing::Values(
        RewardCase{"Finished", Script(RewardOrder::RewardThenClose), 1, 0, false, false},
        RewardCase{"Failed", Script(RewardOrder::RewardThenClose, MediationError{2, "gone"}), 0, 1, true, true},
        RewardCase{"FailedNoInternet",
                   Script(RewardOrder::RewardThenClose, MediationError{MediationError::NO_INTERNET, "offline"}), 0, 1,
                   true, false},
        RewardCase{"Skipped", Script(RewardOrder::CloseWithoutReward), 0, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZarrowTest, ARewardAdOfflineAsksForNoAdAndFailsWhenTheInfoPopUpCloses) {
    Publish(Ads::Live);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);

    Zarrow::ShowRewardAd(
        std::string(AdLocations::MONEY_TRUCK), [this] { ++m_success; }, [this] { ++m_fail; });
    RunFor(0.5f);  // the pop-up's intro
    // Offline, the request stops before the mediation SDK and only the pop-up appears.
    EXPECT_TRUE(ShownAt("ShowRewardedVideo").empty());
    EXPECT_EQ(m_fail, 0) << "the pop-up is still open";

    // Closing the pop-up is what releases the fail callback, so the rest makes no sense if the
    // button cannot be clicked.
    ASSERT_TRUE(engine::ui::Inspector::Click("Okay"));
    // Two seconds leave room for the pop-up's outro before the callback is counted.
    RunFor(2.0f);
    EXPECT_EQ(m_fail, 1);
    EXPECT_EQ(m_success, 0);
}

TEST_F(ZarrowTest, AnOfflineRewardAdWhoseInfoPopUpCannotOpenFailsAtOnce) {
    // Without a template no pop-up can open, so none can close either. Waiting for it would leave
    // the caller without an answer, and fail has to run inside the call.
    m_interface->SetInfoPopUp(nullptr);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);

    Zarrow::ShowRewardAd(
        std::string(AdLocations::REWARD_ROBBERY), [this] { ++m_success; }, [this] { ++m_fail; });
    EXPECT_EQ(m_fail, 1);
    RunFor(2.0f);
    // The second look, two seconds later, shows that the failure is not reported again afterwards.
    EXPECT_EQ(m_fail, 1);
    EXPECT_EQ(m_success, 0);
}

TEST_F(ZarrowTest, BannerRequestsReachTheAdsPart) {
    Zarrow::EnableBannerAds(true);  // no ads part yet: nothing happens
    Publish(Ads::Live);

    using vendors::mediation::MediationSdk;
    // The removals are counted after the ads have started and compared as a difference, so those
    // made during start-up do not matter.
    const std::size_t removals = MediationSdk::Calls("DestroyBanner").size();
    Zarrow::EnableBannerAds(true);
    EXPECT_TRUE(Umbrella::Ads()->GetBannerAdsEnabled());
    Zarrow::EnableBannerAds(false);
    EXPECT_FALSE(Umbrella::Ads()->GetBannerAdsEnabled());
    EXPECT_EQ(MediationSdk::Calls("DestroyBanner").size(), removals + 1);
}

TEST_F(ZarrowTest, LocalisedTextsAreCompositeFormatsThatNeverThrow) {
    EXPECT_EQ(Zarrow::GetLocalisedText("Patrol.Fine", 250), "Fine: 250 coins");
    // An unknown key gives a fixed text rather than an empty string or an error.
    EXPECT_EQ(Zarrow::GetLocalisedText("Patrol.Missing"), "-KEY NOT FOUND-");

    // The placeholder without an argument leaves the text as it is in the table, and the log names
    // the key.
    EXPECT_EQ(Zarrow::GetLocalisedText("Patrol.Broken", 250), "Fine: {1} coins");
    EXPECT_TRUE(m_sdkLog.Contains("Localised text of Patrol.Broken could not be formatted"));
}

TEST_F(ZarrowTest, InvokeRepeatingCallsItsCountOrUntilStopped) {
    struct Case {
        int repetitions;
        int callsAfterFiveSeconds;
    };
    // After a 1 s delay, every 0.5 s: a count of 0 never ends by itself.
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 9}, Case{-2, 9}}) {
        SCOPED_TRACE(c.repetitions);
        int calls = 0;
        // The action holds a reference to a variable of this round, so an endless routine must be
        // stopped before the round ends.
        const engine::Coroutine routine = Zarrow::InvokeRepeating([&calls] { ++calls; }, 1.0f, 0.5f, c.repetitions);
        RunFor(0.9f);
        EXPECT_EQ(calls, 0);
        RunFor(4.2f);
        EXPECT_EQ(calls, c.callsAfterFiveSeconds);

        // For counts of 3 and 1 the routine has already ended, so this also shows that stopping a
        // finished one changes nothing.
        ZRCore::Utils::CoroutineHelper::Instance()->Stop(routine);
        RunFor(2.0f);
        EXPECT_EQ(calls, c.callsAfterFiveSeconds);
    }
}

TEST_F(ZarrowTest, InvokeRunsOnceAfterItsDelayAndNeedsNoActionForRepeating) {
    int calls = 0;
    Zarrow::Invoke([&calls] { ++calls; }, 0.5f);
    RunFor(0.4f);
    EXPECT_EQ(calls, 0);
    // The extra time reaches well past the delay, so a second call would show up in the count.
    RunFor(2.0f);
    EXPECT_EQ(calls, 1);

    // Without an action no routine is started, and the caller gets an invalid handle that it can
    // test for.
    EXPECT_FALSE(Zarrow::InvokeRepeating(nullptr, 0.0f, 1.0f, 2).IsValid());
    EXPECT_TRUE(m_sdkLog.Contains("InvokeRepeating needs an action"));
}

}  // namespace

namespace {

// The bare engine fixture is used on purpose: this class publishes no SDK part of its own.
class ZarrowWithoutServicesTest : public zrtest::EngineTest {};

TEST_F(ZarrowWithoutServicesTest, EveryCallDoesNothingOrAnswersNeutrally) {
    // The calls without a result are checked only by getting through them; the answers that can be
    // compared follow below.
    Zarrow::PlaySFX(nullptr, 0, false, false, nullptr, 2, 1.0f);
    Zarrow::PlayMusic(nullptr, 0, false, true, nullptr, 6, 1.0f);
    Zarrow::PlayOneShotSFX(nullptr, 1.0f, 2, 1.0f);
    Zarrow::StopSFX(2);
    Zarrow::SetChannelVolume(2, 0.5f);
    Zarrow::SetChannelVolumeInTime(2, 0.5f, 1.0f);
    Zarrow::TriggerHaptics(Zarrow::HapticType::SELECTION);
    Zarrow::TriggerHapticsBurst(3, 0.1f, Zarrow::HapticType::SELECTION, true, nullptr);
    Zarrow::RecordNewPlay();
    Zarrow::ShowRateUs();
    Zarrow::ShowPopUpInfo(nullptr, "body");
    Zarrow::Save();
    Zarrow::IncreaseRewardAdOfferedCount();

    EXPECT_EQ(Zarrow::GetChannel(2), nullptr);
    EXPECT_EQ(Zarrow::GetGameSettings(), nullptr);
    // The neutral answer here is true, so a missing service does not keep the player from playing.
    EXPECT_TRUE(Zarrow::CheckCanPlay(nullptr));
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(Zarrow::IsInAirplaneMode()) << "no core part to ask";
    EXPECT_EQ(Zarrow::GetLocalisedText("Patrol.Fine"), "-KEY NOT FOUND-");
    EXPECT_EQ(Zarrow::GetLocalisedText("Patrol.Fine", 3), "-KEY NOT FOUND-");
}

TEST_F(ZarrowWithoutServicesTest, AnOfflineRewardAdWithoutTheCoreUIFailsAtOnce) {
    // The core part is published but empty, so the request finds a core without the interface a
    // pop-up would need.
    Umbrella::InitialiseCoreUmbrella(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    int fails = 0;
    // The success callback is left out, which also shows that it is not touched on the way to a
    // failure.
    Zarrow::ShowRewardAd(std::string(AdLocations::REWARD_BRIBE), nullptr, [&fails] { ++fails; });
    EXPECT_EQ(fails, 1);
}

// Events stamp their common values from the save buckets, so the core part holds real save data.
class ZarrowAnalyticsTest : public zrtest::SaveDataFixture {
protected:
    void SetUp() override {
        SaveDataFixture::SetUp();
        m_saveData.Initialise(nullptr, {}, nullptr);
        Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
    }

    ZRCore::SaveData::SaveDataManager m_saveData;
};

TEST_F(ZarrowAnalyticsTest, EachOfferedRewardAdCountsOnTheSessionsOpenEvent) {
    zrtest::AnalyticsEventLog analytics;
    // Three offers add up on a single event with the value 3 instead of sending three events.
    for (int i = 0; i < 3; ++i) Zarrow::IncreaseRewardAdOfferedCount();
    EXPECT_TRUE(analytics.Named("ad_reward_offered").empty()) << "open until the session is flushed";

    Umbrella::Analytics()->FlushSession();
    const auto sent = analytics.Named("ad_reward_offered");
    // This has to stop the test on a mismatch, because the next line reads the first event.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(zrtest::AnalyticsEventLog::Int(sent[0], "app_ad_value"), 3);
}

TEST_F(ZarrowWithoutServicesTest, ARandomSoundNeedsAClip) {
    zrtest::SdkLogCapture log;
    // An empty list leaves nothing to choose from at random, so the call ends with a log line.
    Zarrow::PlayRandomOneShotSFX({}, 1.0f, 2, 1.0f);
    EXPECT_TRUE(log.Contains("PlayRandomOneShotSFX needs at least one clip"));
}

}  // namespace
