// The mediation stand-in: initialisation for chosen ad units, loads and shows that answer as their
// script says after the chosen frames, the closing callbacks of a rewarded video in either order,
// banners, and the calls it records.

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace vendors::mediation {
namespace {

using Events = std::vector<std::string>;

// Every callback of the SDK as "<what>@<frames since the recorder began>".
class CallbackRecorder {
public:
    // Each handler captures this, so a recorder has to stay where it was built: a copy or a move
    // would leave the handlers writing to the old object. Build it on the frame that a test wants
    // to count from.
    CallbackRecorder() {
        Watch(MediationSdk::Interstitial(), "interstitial");
        Watch(MediationSdk::RewardedVideo(), "rewarded");
        BannerCallbacks& banner = MediationSdk::Banner();
        m_subscriptions.push_back(banner.loaded.Subscribe([this](const AdInfo&) { Note("banner loaded"); }));
        m_subscriptions.push_back(banner.loadFailed.Subscribe(
            [this](const MediationError& error) { Note(fmt::format("banner load failed {}", error.code)); }));
        m_subscriptions.push_back(banner.clicked.Subscribe([this](const AdInfo&) { Note("banner clicked"); }));
        // The data are kept as well as noted, so a test can check the price and placement behind
        // an impression whose event text names just the ad unit.
        m_subscriptions.push_back(MediationSdk::ImpressionDataReady().Subscribe([this](const ImpressionData& data) {
            impressions.push_back(data);
            Note("impression " + data.adUnit);
        }));
    }

    Events events;
    std::vector<ImpressionData> impressions;
    // Overwritten by each ready callback of either full-screen format, so it describes the latest
    // ad to load and not a particular format.
    AdInfo lastReady;

private:
    // The handlers capture format by value. It is a reference to a temporary string built from the
    // caller's literal, which is gone once Watch returns, long before a callback runs.
    void Watch(FullScreenCallbacks& callbacks, const std::string& format) {
        m_subscriptions.push_back(callbacks.ready.Subscribe([this, format](const AdInfo& info) {
            lastReady = info;
            Note(format + " ready");
        }));
        m_subscriptions.push_back(callbacks.loadFailed.Subscribe([this, format](const MediationError& error) {
            Note(fmt::format("{} load failed {}", format, error.code));
        }));
        m_subscriptions.push_back(
            callbacks.opened.Subscribe([this, format](const AdInfo&) { Note(format + " opened"); }));
        m_subscriptions.push_back(
            callbacks.showFailed.Subscribe([this, format](const MediationError& error, const AdInfo&) {
                Note(fmt::format("{} show failed {}", format, error.code));
            }));
        m_subscriptions.push_back(callbacks.clicked.Subscribe(
            [this, format](const std::string& placement, const AdInfo&) { Note(format + " clicked " + placement); }));
        m_subscriptions.push_back(callbacks.rewarded.Subscribe(
            [this, format](const std::string&, const AdInfo&) { Note(format + " rewarded"); }));
        m_subscriptions.push_back(
            callbacks.closed.Subscribe([this, format](const AdInfo&) { Note(format + " closed"); }));
    }
    // Appends in the order of the callbacks, so events of the same frame keep their sequence, and
    // comparing the whole list checks order, timing and the absence of extra callbacks together.
    void Note(const std::string& what) {
        events.push_back(fmt::format("{}@{}", what, engine::Time::frameCount() - m_start));
    }

    // Set by its initialiser before the constructor body subscribes, so Note has a valid origin
    // from the first callback on.
    int m_start = engine::Time::frameCount();
    // Declared last and therefore destroyed first, while the events and impressions that the
    // handlers write to still exist.
    std::vector<ZRCore::Subscription> m_subscriptions;
};

const std::vector<std::string> ALL_UNITS{std::string(MediationSdk::REWARDED_VIDEO),
                                         std::string(MediationSdk::INTERSTITIAL), std::string(MediationSdk::BANNER)};

class MediationSdkTest : public zrtest::EngineTest {
protected:
    // Two frames are enough for the default initialisation delay. A failed ASSERT here leaves just
    // this helper, not the calling test, which would carry on with an SDK that is not initialised.
    // Tests build their recorder after this call, so their frames do not include the start-up.
    void Initialise(const std::vector<std::string>& adUnits = ALL_UNITS) {
        MediationSdk::Init("app-key", adUnits);
        RunFrames(2);
        ASSERT_TRUE(MediationSdk::IsInitialised());
    }
};

// A delay of n frames is answered in frame n + 1 after the call. With a delay of 2, two frames
// bring no completion and the third brings it. The same count explains the later loads: asked for
// at frame 3 with the default delay, they answer at frame 5.
TEST_F(MediationSdkTest, InitialisationCompletesAfterItsDelayAndOnlyItsAdUnitsLoad) {
    MediationSdk::SetInitDelayFrames(2);
    MediationSdk::SetServerSegment("payers");
    int completions = 0;
    std::vector<std::string> segments;
    const auto completed = MediationSdk::InitializationCompleted().Subscribe([&completions] { ++completions; });
    const auto segment =
        MediationSdk::SegmentReceived().Subscribe([&segments](const std::string& name) { segments.push_back(name); });
    CallbackRecorder recorder;
    // Fails through the callback two frames later, not inside the call, and is not kept back until
    // initialisation completes: the list below has no later answer for it.
    MediationSdk::LoadInterstitial();  // before initialisation
    MediationSdk::Init("app-key", {std::string(MediationSdk::REWARDED_VIDEO)});
    // Arrives while the first initialisation is still running. Its empty unit list must not
    // replace the first one, or the rewarded video below would fail to load.
    MediationSdk::Init("other-key", {});
    RunFrames(2);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(segments, std::vector<std::string>{"payers"});
    EXPECT_TRUE(m_log.Contains("MediationSdk: a second initialisation is ignored."));

    // The interstitial was not among the units given to Init, so it fails with a different code
    // from the load that came before initialisation.
    MediationSdk::LoadInterstitial();
    MediationSdk::LoadRewardedVideo();
    RunFrames(2);
    EXPECT_EQ(recorder.events,
              (Events{fmt::format("interstitial load failed {}@2", MediationError::NOT_INITIALISED),
                      fmt::format("interstitial load failed {}@5", MediationError::AD_UNIT_NOT_INITIALISED),
                      "rewarded ready@5"}));
    // The segment set before Init also reaches the data of the loaded ad, not just the segment
    // callback.
    EXPECT_EQ(recorder.lastReady.segmentName, "payers");
    EXPECT_TRUE(MediationSdk::IsRewardedVideoAvailable());
}

TEST_F(MediationSdkTest, AnInitialisationScriptedNeverToCompleteNeverCallsBack) {
    MediationSdk::SetInitCompletes(false);
    int completions = 0;
    const auto completed = MediationSdk::InitializationCompleted().Subscribe([&completions] { ++completions; });
    // Without an app key the call is still recorded, with a JSON null in its place, as the last
    // check of this test reads.
    MediationSdk::Init(std::nullopt, ALL_UNITS);
    // Far longer than the few frames that an initialisation takes in the other tests, so a
    // completion that was merely late would show up here.
    RunFrames(30);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(MediationSdk::IsInitialised());
    EXPECT_EQ(MediationSdk::Calls("Init").at(0)["appKey"], nullptr);
}

struct ShowCase {
    const char* name;
    FullScreenScript script;
    Events expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const ShowCase& showCase, std::ostream* out) { *out << showCase.name; }

// Fixes the three delays that the expected frames are worked out from, so a change to the defaults
// of FullScreenScript does not shift them. The change runs last and may override any of them.
FullScreenScript Script(auto change) {
    FullScreenScript script;
    script.loadDelayFrames = 0;
    script.showDelayFrames = 1;
    script.closeDelayFrames = 2;
    change(script);
    return script;
}

class RewardedShowTest : public MediationSdkTest, public ::testing::WithParamInterface<ShowCase> {};

// Frames count from the show request; the load answered before it.
TEST_P(RewardedShowTest, TheCallbacksOfAShowArriveInTheScriptedOrderAndFrames) {
    // The order matters: the script is set before the load, and the recorder is built after the
    // load has answered, so the ready callback stays out of the list and frame 0 is the show
    // request.
    Initialise();
    MediationSdk::SetRewardedVideoScript(GetParam().script);
    MediationSdk::LoadRewardedVideo();
    // One frame is enough because Script sets a load delay of 0.
    RunFrames(1);
    ASSERT_TRUE(MediationSdk::IsRewardedVideoAvailable());
    CallbackRecorder recorder;
    MediationSdk::ShowRewardedVideo("level_end");
    // The ad is used up by the call itself, two frames before the opened callback.
    EXPECT_FALSE(MediationSdk::IsRewardedVideoAvailable());
    // Runs past the latest expected event, the reward at frame 8, so that surplus callbacks in the
    // frames after it would be caught too.
    RunFrames(12);
    EXPECT_EQ(recorder.events, GetParam().expected);
}

// With a show delay of 1 the ad opens at frame 2, and the close delay of 2 puts the first closing
// callback at frame 4. The gap separates it from the second: 4 + 1 = 5 for the close after a
// reward, 4 + 4 = 8 for the reward after a close. The last argument names the tests; GoogleTest
// needs these names unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Orders, RewardedShowTest,
                         ::testing::Values(ShowCase{"RewardThenClose",
                                                    Script([](FullScreenScript& s) { s.rewardGapFrames = 1; }),
                                                    {"rewarded opened@2", "impression rewarded_video@2",
                                                     "rewarded rewarded@4", "rewarded closed@5"}},
                                           ShowCase{"CloseThenReward",
                                                    Script([](FullScreenScript& s) {
                                                        s.rewardOrder = RewardOrder::CloseThenReward;
                                                        s.rewardGapFrames = 4;
                                                        // The click is reported in the frame of the opening,
                                                        // after the impression, and carries the placement
                                                        // given to the show.
                                                        s.playerClicks = true;
                                                    }),
                                                    {"rewarded opened@2", "impression rewarded_video@2",
                                                     "rewarded clicked level_end@2", "rewarded closed@4",
                                                     "rewarded rewarded@8"}},
                                           ShowCase{"Skipped",
                                                    Script([](FullScreenScript& s) {
                                                        // No second closing callback follows, so the gap is
                                                        // left at its default and has no bearing on the
                                                        // expected events.
                                                        s.rewardOrder = RewardOrder::CloseWithoutReward;
                                                        s.reportsImpression = false;
                                                    }),
                                                    {"rewarded opened@2", "rewarded closed@4"}},
                                           ShowCase{"ShowFails",
                                                    Script([](FullScreenScript& s) {
                                                        // A failed show ends there: no opening, impression,
                                                        // reward or close comes after it.
                                                        s.showError = MediationError{520, "No internet"};
                                                    }),
                                                    {"rewarded show failed 520@2"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationSdkTest, AFullScreenAdLoadsAsScriptedAndIsUsedUpByItsShow) {
    Initialise();
    CallbackRecorder recorder;
    // A delay of 2 puts the failure at frame 3. The second load call adds no event of its own, so
    // a single failure is expected.
    FullScreenScript noFill;
    noFill.loadError = MediationError::NoFill();
    noFill.loadDelayFrames = 2;
    MediationSdk::SetInterstitialScript(noFill);
    MediationSdk::LoadInterstitial();
    MediationSdk::LoadInterstitial();  // on its way: ignored
    RunFrames(3);
    EXPECT_FALSE(MediationSdk::IsInterstitialReady());

    // A fresh script replaces the failing one completely, so the load error does not linger. Its
    // delays are the defaults: loaded from frame 3 it is ready at 5, and shown from frame 5 it
    // opens at 7.
    FullScreenScript fill;
    fill.revenue = 0.25;
    fill.adNetwork = "network-a";
    MediationSdk::SetInterstitialScript(fill);
    MediationSdk::LoadInterstitial();
    RunFrames(2);
    ASSERT_TRUE(MediationSdk::IsInterstitialReady());
    MediationSdk::ShowInterstitial("level_start");
    // The first show has already taken the ad but has not opened it yet, so this one fails with
    // SHOW_IN_PROGRESS and not with NO_AD_TO_SHOW. Its failure does not disturb the first show,
    // which still closes at frame 10.
    MediationSdk::ShowInterstitial("level_start");  // nothing left to show
    RunFrames(6);
    EXPECT_EQ(recorder.events, (Events{fmt::format("interstitial load failed {}@3", MediationError::NO_FILL),
                                       "interstitial ready@5", "interstitial opened@7", "impression interstitial@7",
                                       fmt::format("interstitial show failed {}@7", MediationError::SHOW_IN_PROGRESS),
                                       "interstitial closed@10"}));

    // An ASSERT, because the next line indexes the vector and would read past its end if no
    // impression had arrived.
    ASSERT_EQ(recorder.impressions.size(), 1u);
    const ImpressionData& paid = recorder.impressions[0];
    EXPECT_EQ(paid.placement, "level_start");
    EXPECT_EQ(paid.revenue, 0.25);
    // Reads the impression's full data back into an AdInfo, which shows that the text carries the
    // same values as the separate fields. The lifetime revenue already includes this impression.
    const AdInfo info = AdInfo::FromAllData(paid.allData);
    EXPECT_EQ(info.adNetwork, "network-a");
    EXPECT_EQ(info.revenue, 0.25);
    EXPECT_EQ(info.lifetimeRevenue, 0.25);
    // Ties the impression to the very ad that was reported ready.
    EXPECT_EQ(info.auctionId, recorder.lastReady.auctionId);

    // Asked for at frame 11, after the close at frame 10. No load has happened since, so the code
    // is now NO_AD_TO_SHOW, two frames later at 13.
    MediationSdk::ShowInterstitial("level_start");
    RunFrames(2);
    EXPECT_EQ(recorder.events.back(), fmt::format("interstitial show failed {}@13", MediationError::NO_AD_TO_SHOW));
}

TEST_F(MediationSdkTest, ABannerDestroyedBeforeItsLoadAnswersStaysDown) {
    Initialise();
    CallbackRecorder recorder;
    // The load would answer at frame 4. The five frames below run past that point, so an answer
    // that survived the destruction would be seen.
    BannerScript slow;
    slow.loadDelayFrames = 3;
    MediationSdk::SetBannerScript(slow);
    MediationSdk::LoadBanner(MediationSdk::STANDARD_BANNER, BannerPosition::Bottom);
    MediationSdk::DestroyBanner();
    MediationSdk::ClickBanner();
    RunFrames(5);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(m_log.Contains("MediationSdk: ClickBanner without a banner is ignored."));

    // The slow script still applies: asked for at frame 5, the banner loads at 5 + 4 = 9, and its
    // impression comes in the same frame.
    MediationSdk::LoadBanner(MediationSdk::STANDARD_BANNER, BannerPosition::Top);
    RunFrames(4);
    EXPECT_TRUE(MediationSdk::IsBannerVisible());
    MediationSdk::HideBanner();
    EXPECT_FALSE(MediationSdk::IsBannerVisible());
    // Hiding takes the banner off the screen but does not destroy it, so the click is still
    // reported, and at once: no frame runs between the call and the check.
    MediationSdk::ClickBanner();
    EXPECT_EQ(recorder.events, (Events{"banner loaded@9", "impression banner@9", "banner clicked@9"}));
    EXPECT_EQ(MediationSdk::Calls("LoadBanner").back(),
              (nlohmann::json{{"call", "LoadBanner"}, {"width", 320}, {"height", 50}, {"position", "top"}}));
}

TEST_F(MediationSdkTest, OfflineEveryLoadFailsWithNoInternetWhateverTheScript) {
    Initialise();
    CallbackRecorder recorder;
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    MediationSdk::LoadRewardedVideo();
    MediationSdk::LoadBanner(MediationSdk::STANDARD_BANNER, BannerPosition::Bottom);
    RunFrames(2);
    EXPECT_EQ(recorder.events, (Events{"rewarded load failed 520@2", "banner load failed 520@2"}));
    // Back online, the same kind of load succeeds without a new script, so the failure came from
    // the connection and left nothing behind.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    MediationSdk::LoadRewardedVideo();
    RunFrames(2);
    EXPECT_TRUE(MediationSdk::IsRewardedVideoAvailable());
}

TEST_F(MediationSdkTest, AScriptWithANegativeDelayIsRefused) {
    Initialise();
    FullScreenScript impossible;
    // The load error shows whether a refused script is dropped whole. Had the rest of it been
    // taken over, the load below would fail with no fill instead of making a video available.
    impossible.loadError = MediationError::NoFill();
    impossible.rewardGapFrames = -1;
    MediationSdk::SetRewardedVideoScript(impossible);
    EXPECT_TRUE(m_log.Contains("MediationSdk: a reward gap of -1 frames is impossible; ignored."));
    MediationSdk::LoadRewardedVideo();
    RunFrames(2);
    EXPECT_TRUE(MediationSdk::IsRewardedVideoAvailable());
}

// A plain TEST, since reading and writing the text needs no engine. The instance name holds a
// character outside ASCII to check that it survives the round trip.
TEST(AdInfoTest, FullDataReadsBackAndAnythingElseReadsEmpty) {
    AdInfo info;
    info.auctionId = "a-1";
    info.adUnit = "interstitial";
    info.instanceName = "caf\xc3\xa9";
    info.revenue = 0.5;
    EXPECT_EQ(AdInfo::FromAllData(info.ToAllData()), info);
    // Valid JSON, but an array and not an object.
    EXPECT_EQ(AdInfo::FromAllData("[1, 2]"), AdInfo{});
    // The closing brace is missing, so nothing is taken from the text, not even the revenue, which
    // is readable by itself.
    EXPECT_EQ(AdInfo::FromAllData("{\"adUnit\": 7, \"revenue\": 0.1"), AdInfo{});
    // In a well-formed object a value of the wrong kind empties just its own field; the country
    // beside it is still read.
    const AdInfo wrongKinds = AdInfo::FromAllData(R"({"adUnit": 7, "revenue": "a lot", "country": "FR"})");
    EXPECT_EQ(wrongKinds.adUnit, "");
    EXPECT_EQ(wrongKinds.revenue, std::nullopt);
    EXPECT_EQ(wrongKinds.country, "FR");
}

TEST_F(MediationSdkTest, EveryCallIsWrittenToTheRecordFile) {
    zrtest::TempFolder folder;
    // The test does not create the vendor-records folder itself, so the file also depends on that
    // folder being made for it.
    const std::filesystem::path file = folder.Path() / "vendor-records" / "mediation.jsonl";
    MediationSdk::SetRecordFile(file);
    MediationSdk::SetConsent(true);
    MediationSdk::SetSegment(Segment{{{"bootsCount", "3"}}});
    // Nothing was initialised or loaded, yet the call is written: the record holds what was asked
    // for, whether or not it could succeed.
    MediationSdk::ShowRewardedVideo("shop");
    // Ends the writing before the file is read. The pause after it must be missing from the file
    // but still be found by Calls, which does not depend on a record file.
    MediationSdk::SetRecordFile(std::nullopt);
    MediationSdk::OnApplicationPause(true);

    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // One JSON object per line; parse throws on a line that was only partly written, which fails
    // the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    EXPECT_EQ(lines, (std::vector<nlohmann::json>{
                         {{"call", "SetConsent"}, {"consent", true}},
                         {{"call", "SetSegment"}, {"customs", {{"bootsCount", "3"}}}},
                         {{"call", "ShowRewardedVideo"}, {"placement", "shop"}},
                     }));
    EXPECT_EQ(MediationSdk::Calls("OnApplicationPause").size(), 1u);
}

}  // namespace
}  // namespace vendors::mediation
