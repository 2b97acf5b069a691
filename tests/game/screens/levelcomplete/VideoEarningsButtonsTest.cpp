/*
 * Checks the collect, double and triple buttons apart from the screen that owns them: when each
 * one shows, what its label says, which callbacks the owner gets and how the saved count of
 * passed-over doubles moves. SetUp puts the buttons on a canvas and takes a copy of the settings,
 * which a test may change before it calls Offer. Offer records the callbacks as text in m_calls,
 * so one comparison covers their kind, multiplier and order. The count decides whether the double
 * or the triple is offered, and it has to be stored before the offer.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/facade/Zarrow.h"
#include "game/screens/levelcomplete/VideoEarningsButtons.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/core/UI/TemplateParts.h"
#include "tests/game/screens/levelcomplete/LevelCompleteFixture.h"

namespace {

using Type = VideoEarningsButtons::ButtonTypePressed;
using VideoResult = ZRAds::Ads::AdsManager::VideoResult;
using Parts = ZRCore::UI::TemplateParts;

// Has to equal the earningsType in EARNINGS, as the count is stored per type and the tests would
// otherwise read another one.
constexpr const char* EARNINGS_TYPE = "level";

class VideoEarningsButtonsTest : public zrtest::LevelCompleteFixture {
protected:
    void SetUp() override {
        LevelCompleteFixture::SetUp();
        StartWithSettings(EARNINGS);
        MakeGameplayCanvas();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        Parts::AddRect(*canvas, {0.0f, 0.0f}, {1.0f, 1.0f});
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject& row = Parts::AddChild(*canvas, "Row", {0.0f, 0.0f}, {1.0f, 1.0f});
        m_buttons = row.AddComponent<VideoEarningsButtons>();
        m_buttons->SetButtons(AddButton(row, "CollectButton"), AddButton(row, "DoubleButton"),
                              AddButton(row, "TripleButton"));
        // A copy, so a changed delay or reset flag reaches the buttons only through the next
        // Offer.
        m_settings = Zarrow::GetGameSettings()->halvornGameSettings.youEarnedVideoRewardButtons;
    }
    static VideoEarningsButtons::ButtonConfig AddButton(engine::GameObject& row, std::string name) {
        const auto button = Parts::AddButton(row, std::move(name), {0.0f, 0.0f}, {1.0f, 1.0f});
        return {.visual = &button.object, .button = &button.button, .text = &button.label};
    }
    // An offer of 400 whose callbacks are recorded.
    void Offer(bool forceTriple = false, float claimDelayOverride = -1.0f) {
        // The default claimDelayOverride of -1 leaves the collect delay of the settings in force.
        m_buttons->Config(
            400, m_settings, [this](Type type) { m_calls.push_back("clicked " + Name(type)); },
            [this](Type type, int mult) { m_calls.push_back("success " + Name(type) + " " + std::to_string(mult)); },
            forceTriple, [this] { m_calls.push_back("failed"); }, claimDelayOverride);
    }
    static std::string Name(Type type) {
        return type == Type::COLLECT ? "collect" : type == Type::DOUBLE ? "double" : "triple";
    }
    // Reads 0 when no count has been stored for the type.
    static int IgnoreCount() { return BucketGameplaySubmodule::GetDoubleButtonIgnoreCount(EARNINGS_TYPE, 0); }

    VideoEarningsButtons* m_buttons = nullptr;
    ZRVorna::VideoRewardButtonSettings m_settings;
    std::vector<std::string> m_calls;
};

// The delays are whole seconds of the settings' milliseconds, counted in real time: the game may
// be paused behind the screen.
TEST_F(VideoEarningsButtonsTest, TheMultiplierAndThenTheCollectShowAfterTheirWholeSecondsOfRealTime) {
    // 1999 ms cut to whole seconds is 1 s: nothing shows at 0.9 s and the double is there at 1.1
    // s. Rounding up would bring it at 2 s.
    m_settings.doubleTripleButtonDelayTime = 1999;
    // With game time stopped, a delay counted in it would never end.
    engine::Time::SetTimeScale(0.0f);
    Offer();
    RunFor(0.9f);
    EXPECT_TRUE(Label("/DoubleButton").empty()) << "1999 ms wait 1 s";
    EXPECT_TRUE(Label("/CollectButton").empty());
    RunFor(0.2f);
    EXPECT_EQ(Label("/DoubleButton"), "Double 400");
    EXPECT_TRUE(Label("/TripleButton").empty()) << "one multiplier at a time";
    EXPECT_TRUE(Label("/CollectButton").empty());
    RunFor(1.0f);
    EXPECT_EQ(Label("/CollectButton"), "Collect 400");
}

TEST_F(VideoEarningsButtonsTest, AClaimDelayOverrideAboveZeroReplacesTheCollectDelay) {
    Offer(false, 0.5f);
    // 0.6 s is past the override of 0.5 s but well before the 2 s of the settings. The override
    // keeps its fraction, unlike the delays in the settings.
    RunFor(0.6f);
    EXPECT_EQ(Label("/CollectButton"), "Collect 400");
}

// The double's label shows the amount held when it is offered; the collect's, the one of the offer.
TEST_F(VideoEarningsButtonsTest, AnAmountChangedBeforeTheRevealShowsOnTheMultiplierOnly) {
    Offer();
    // Called before the double's reveal at 1 s, so its label is still to be written.
    m_buttons->UpdateAmount(800);
    RunFor(2.1f);
    EXPECT_EQ(Label("/DoubleButton"), "Double 800");
    EXPECT_EQ(Label("/CollectButton"), "Collect 400");
}

TEST_F(VideoEarningsButtonsTest, ACollectTellsTheOwnerBeforeAndAfterWithoutAVideo) {
    Offer();
    RunFor(2.1f);
    ASSERT_TRUE(Press("/CollectButton"));
    // A collect reports a multiplier of 1, so the owner can treat it like a watched video.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"clicked collect", "success collect 1"}));
    EXPECT_TRUE(m_ads->rewardLocations.empty());
}

TEST_F(VideoEarningsButtonsTest, AMultiplierPressedOfflineAsksForNoVideoAndTellsTheOwnerNothing) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // A count of 1 still offers the double, and being neither 0 nor 2 it would show a reset as
    // well as an increase.
    BucketGameplaySubmodule::SetDoubleButtonIgnoreCount(EARNINGS_TYPE, 1);
    Offer();
    RunFor(1.1f);
    ASSERT_TRUE(Press("/DoubleButton"));
    // Gives a callback that comes a frame late the chance to show up before the lists are checked.
    RunFrames(1);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_TRUE(m_ads->rewardLocations.empty());
    EXPECT_EQ(IgnoreCount(), 1);
}

// One offer, one press and what is left afterwards. In the rows that press collect the video
// result plays no part, as no video is asked for.
struct CountCase {
    const char* name;
    int countBefore;  // the triple is offered from 2 on
    bool resetDoubleIgnoreCount;
    const char* press;  // "/CollectButton", "/DoubleButton" or "/TripleButton"
    VideoResult video;
    int countAfter;
    std::vector<std::string> calls;
};

// The fixture is already a gtest test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class IgnoreCountTest : public VideoEarningsButtonsTest, public testing::WithParamInterface<CountCase> {};

// Every row of the count table: a collect passes over the offer, and so does a watched triple.
TEST_P(IgnoreCountTest, OneOfferLeavesTheCountOfPassedOverDoubles) {
    const CountCase& c = GetParam();
    m_settings.resetDoubleIgnoreCount = c.resetDoubleIgnoreCount;
    BucketGameplaySubmodule::SetDoubleButtonIgnoreCount(EARNINGS_TYPE, c.countBefore);
    m_ads->rewardResult = c.video;
    Offer();
    RunFor(2.1f);
    ASSERT_TRUE(Press(c.press));
    // No frame runs between the press and these checks, so the video's outcome and the new count
    // have to arrive within the click itself.
    EXPECT_EQ(IgnoreCount(), c.countAfter);
    EXPECT_EQ(m_calls, c.calls);
}

// The rows agree with these steps: a collect adds one (1 to 2, 2 to 3), and a double leaves the
// count alone, watched or skipped. Pressing the triple clears it and a watched one then adds one,
// so 2 becomes 1, while a failed one stays at 0. With the reset flag on, a collect beside the
// triple and a watched triple both end at 0.
INSTANTIATE_TEST_SUITE_P(
    Offers, IgnoreCountTest,
    testing::Values(
        CountCase{"DoubleThenCollect",
                  1,
                  false,
                  "/CollectButton",
                  VideoResult::Finished,
                  2,
                  {"clicked collect", "success collect 1"}},
        CountCase{"WatchedDouble",
                  1,
                  false,
                  "/DoubleButton",
                  VideoResult::Finished,
                  1,
                  {"clicked double", "success double 2"}},
        CountCase{"SkippedDouble", 1, false, "/DoubleButton", VideoResult::Skipped, 1, {"clicked double", "failed"}},
        CountCase{"TripleThenCollect",
                  2,
                  false,
                  "/CollectButton",
                  VideoResult::Finished,
                  3,
                  {"clicked collect", "success collect 1"}},
        CountCase{"TripleThenCollectWithReset",
                  2,
                  true,
                  "/CollectButton",
                  VideoResult::Finished,
                  0,
                  {"clicked collect", "success collect 1"}},
        CountCase{"WatchedTriple",
                  2,
                  false,
                  "/TripleButton",
                  VideoResult::Finished,
                  1,
                  {"clicked triple", "success triple 3"}},
        CountCase{"WatchedTripleWithReset",
                  2,
                  true,
                  "/TripleButton",
                  VideoResult::Finished,
                  0,
                  {"clicked triple", "success triple 3"}},
        CountCase{"FailedTriple", 2, false, "/TripleButton", VideoResult::Failed, 0, {"clicked triple", "failed"}}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// No count is stored in this test, so the triple can only come from the force flag.
TEST_F(VideoEarningsButtonsTest, AForcedTripleIsOfferedWhateverTheCountAndAsksAtItsLocation) {
    Offer(true);
    RunFor(1.1f);
    // Read before the press, while the offer is still open.
    EXPECT_EQ(m_buttons->VideoRewardTryingToShow(), Type::TRIPLE);
    ASSERT_TRUE(Press("/TripleButton"));
    EXPECT_EQ(m_ads->rewardLocations, std::vector<std::string>{"reward_triple"});
}

}  // namespace
