// The player survey: its three rules over the saved counters, boots and plays; a showing counted
// only once its page has loaded; the page's close button script; and both ways of closing.

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/vendors/webview/WebView.h"
#include "sdk/analytics/Events/SurveyShowedSchema.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Survey/SurveyButton.h"
#include "sdk/economy/Survey/SurveyManager.h"
#include "tests/sdk/economy/EconomyFixture.h"
#include "tests/support/PublishedCoreSettings.h"
#include "tests/support/TempAssetsFolder.h"

namespace ZRGameCore::Survey {
namespace {

using vendors::webview::WebView;
using vendors::webview::WebViewMessage;
using ZRCore::SaveData::BucketGameCore;
using ZRCore::SaveData::BucketUseStats;

// The text written to the asset file in SetUp. The showing test compares the page's added scripts
// with it exactly, so the manager has to pass the file's text on unchanged.
constexpr const char* INJECTED = "function initXButton() {}";

class SurveyManagerTest : public zrtest::EconomyFixture {
protected:
    // The manager is a member, so it is built before this runs. Its constructor therefore cannot
    // count on the script file, the services or any settings being there.
    void SetUp() override {
        EconomyFixture::SetUp();
        m_assets.Write("ZarrowHTMLInject.txt", INJECTED);
        StartServices();
        // Made here and not as a plain member, because it must come into being only after
        // StartServices.
        m_settings = std::make_unique<zrtest::PublishedCoreSettings>();
    }

    // Survey settings with the rules' thresholds: first after 3 boots and 2 plays, again after 2
    // more boots and 1 play, at most 3 times.
    void PublishSurvey(bool enabled = true, std::string url = "https://survey.example/q", int timesToShow = 3) {
        // Filled as a local value and handed over whole; Update comes last, so whoever listens for
        // it sees all the fields at once.
        ZRGameSettings::Survey survey;
        survey.SetEnabled(enabled);
        survey.SetSurveyUrl(std::move(url));
        survey.SetTimesToShowSurvey(timesToShow);
        survey.SetFirstShowAfterXBoots(3);
        survey.SetFirstShowAfterXGames(2);
        survey.SetLoopShowAfterXBoots(2);
        survey.SetLoopShowAfterXGames(1);
        m_settings->Settings().SetSurvey(survey);
        zrtest::PublishedCoreSettings::Update();
    }
    // Adds to the count already recorded: Play(1) followed by another Play(1) makes two plays.
    void Play(int plays) {
        for (int i = 0; i < plays; ++i) m_useStats->RecordANewPlay();
    }
    // Looks the page up by its object's name on each call, and gives null when there is none.
    // Tests ask again after a close instead of keeping a pointer to a page that may be gone.
    [[nodiscard]] static WebView* Page() {
        engine::GameObject* object = engine::GameObject::Find(std::string(SurveyManager::WEB_VIEW_OBJECT_NAME));
        return object ? object->GetComponent<WebView>() : nullptr;
    }
    [[nodiscard]] int SurveysSent() const {
        return static_cast<int>(m_analytics.Events<ZRAnalytics::Analytics::SurveyShowedSchema>().size());
    }

    zrtest::TempAssetsFolder m_assets;
    std::unique_ptr<zrtest::PublishedCoreSettings> m_settings;
    SurveyManager m_manager;
};

// The defaults describe a save that was never shown the survey and stands exactly on both first
// thresholds, 3 boots and 2 plays, so it is offered. Each row names only what it changes from
// there.
struct RuleCase {
    const char* name;
    bool published = true;
    bool enabled = true;
    int timesToShow = 3;
    int timesShown = 0;  // also the plays rule's counter
    int bootAtLastShow = 0;
    int boots = 3;
    int plays = 2;
    bool offered = true;
    // Each row sets this. The bool alone cannot tell which rule decided, but the logged text can.
    const char* logged = "";
};

// Googletest finds this by argument type and prints the row's name on a failure; without it, it
// would dump the struct's bytes.
void PrintTo(const RuleCase& rule, std::ostream* out) { *out << rule.name; }

// WithParamInterface only adds the parameter. TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class SurveyRuleTest : public SurveyManagerTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(SurveyRuleTest, OffersTheSurveyOnlyWhenEveryRuleHolds) {
    const RuleCase& rule = GetParam();
    // Skipped for the unpublished row, which leaves the manager without survey settings to read.
    if (rule.published) PublishSurvey(rule.enabled, "https://survey.example/q", rule.timesToShow);
    BucketGameCore::SetSurveyTimesShown(rule.timesShown);
    BucketGameCore::SetSurveyGamePopupTimesShown(rule.timesShown);
    BucketGameCore::SetSurveyBootCountLastShown(rule.bootAtLastShow);
    BucketUseStats::SetBootCount(rule.boots);
    Play(rule.plays);

    // Asked before the log is searched, because the expected line is written while the rules are
    // being worked out.
    EXPECT_EQ(m_manager.CanShowSurvey(), rule.offered);
    EXPECT_TRUE(Logged(rule.logged)) << rule.logged;
}

// Thresholds are inclusive: boot 3 is enough for a first showing. After a showing at boot 5, boot
// 6 is only one later and refused, while boot 7 is two later and passes if a play was made.
// ShownEnoughTimes has 9 boots and 2 plays, so only the limit of 1 can refuse it; that case logs
// the same line as a disabled survey.
INSTANTIATE_TEST_SUITE_P(
    Rules, SurveyRuleTest,
    ::testing::Values(
        RuleCase{.name = "NoSettingsYet", .published = false, .offered = false, .logged = "surveySettings are null"},
        RuleCase{.name = "Disabled", .enabled = false, .offered = false, .logged = "Survey is disabled."},
        RuleCase{.name = "SecondBootOfAFreshSave",
                 .boots = 2,
                 .offered = false,
                 .logged = "first boot = False firstShowAfterXBoots = 3"},
        RuleCase{.name = "ThirdBootAfterOnePlay",
                 .plays = 1,
                 .offered = false,
                 .logged = "Can Show After Games Player = False NumberOfPlaysThisBoot = 1;"},
        RuleCase{.name = "ThirdBootAfterTwoPlays", .logged = "Survey system is enabled."},
        RuleCase{.name = "OneBootAfterTheLastShowing",
                 .timesShown = 1,
                 .bootAtLastShow = 5,
                 .boots = 6,
                 .plays = 1,
                 .offered = false,
                 .logged = "loop = False bootCountAtLastShow = 5; numbOfBoots = 6;"},
        RuleCase{.name = "TwoBootsAfterTheLastShowingAndAPlay",
                 .timesShown = 1,
                 .bootAtLastShow = 5,
                 .boots = 7,
                 .plays = 1,
                 .logged = "loopShowAfterXGames = 1"},
        RuleCase{.name = "TwoBootsAfterTheLastShowingWithoutAPlay",
                 .timesShown = 1,
                 .bootAtLastShow = 5,
                 .boots = 7,
                 .plays = 0,
                 .offered = false,
                 .logged = "Can Show After Games Player = False"},
        RuleCase{.name = "ShownEnoughTimes",
                 .timesToShow = 1,
                 .timesShown = 1,
                 .boots = 9,
                 .offered = false,
                 .logged = "Survey is disabled."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurveyManagerTest, AShowingCountsOnceItsPageHasLoadedAndEveryLoadGetsTheCloseButton) {
    PublishSurvey();
    // The value matters only in that it must come back below as the boot of the last showing.
    BucketUseStats::SetBootCount(4);

    // No play has been recorded, yet the page opens: ShowSurvey does not apply the plays rule of
    // CanShowSurvey, so asking first is the caller's job.
    m_manager.ShowSurvey();

    WebView* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url(), "https://survey.example/q");
    EXPECT_TRUE(page->isShown());
    EXPECT_EQ(page->frame().width, static_cast<float>(engine::Screen::width()));
    EXPECT_EQ(page->toolbar().doneButtonText, "Exit");
    EXPECT_TRUE(page->toolbar().shown && page->toolbar().adjustInset && !page->toolbar().animated);
    // Still zero although the page is on screen. A page that never loads must not use up one of
    // the allowed showings.
    EXPECT_EQ(BucketGameCore::GetSurveyTimesShown(0), 0);
    EXPECT_EQ(SurveysSent(), 0);

    // Two loads of one showing: the counters and the event must move once, but the script has to
    // go in twice, because a newly loaded page keeps nothing of the scripts of the page before it.
    page->FinishPage();
    page->FinishPage();  // a second page of the questionnaire
    RunFrames(1);

    EXPECT_EQ(BucketGameCore::GetSurveyTimesShown(0), 1);
    EXPECT_EQ(BucketGameCore::GetSurveyGamePopupTimesShown(0), 1);
    EXPECT_EQ(BucketGameCore::GetSurveyBootCountLastShown(0), 4);
    EXPECT_EQ(SurveysSent(), 1);
    // The added script defines the function and the evaluated one calls it, so each load needs
    // both.
    EXPECT_EQ(page->addedScripts(), (std::vector<std::string>{INJECTED, INJECTED}));
    EXPECT_EQ(page->evaluatedScripts(), (std::vector<std::string>{"initXButton();", "initXButton();"}));
}

TEST_F(SurveyManagerTest, WithoutAnAddressNothingOpensAndNothingCounts) {
    PublishSurvey(true, "");

    // The survey is enabled here, so only the empty address can keep the page from opening. The
    // frame run afterwards would reveal a page created late.
    m_manager.ShowSurvey();
    RunFrames(1);

    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(BucketGameCore::GetSurveyTimesShown(0), 0);
    EXPECT_EQ(SurveysSent(), 0);
}

struct CloseCase {
    const char* name;
    // A plain function pointer is enough because the rows' lambdas capture nothing.
    void (*close)(WebView& page);
    // Serves both checks: the saved close counter, and whether the page is gone, which is expected
    // exactly when this is 1.
    int timesClosed;
};

void PrintTo(const CloseCase& close, std::ostream* out) { *out << close.name; }

class SurveyCloseTest : public SurveyManagerTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SurveyCloseTest, ClosesOnceForTheCloseRequestOrThePagesMessage) {
    PublishSurvey();
    m_manager.ShowSurvey();
    Page()->FinishPage();

    GetParam().close(*Page());
    // The page is looked up again only after a frame, since its object need not be gone as soon as
    // the close is handled.
    RunFrames(1);

    EXPECT_EQ(BucketGameCore::GetSurveyTimesClosed(0), GetParam().timesClosed);
    EXPECT_EQ(Page() == nullptr, GetParam().timesClosed == 1);
}

INSTANTIATE_TEST_SUITE_P(Closing, SurveyCloseTest,
                         ::testing::Values(CloseCase{"CloseRequest",
                                                     [](WebView& page) { EXPECT_FALSE(page.RequestClose()); }, 1},
                                           CloseCase{"CloseMessageThenCloseRequest",
                                                     [](WebView& page) {
                                                         // Both ways of closing hit the same page, and the
                                                         // count must still be 1. The second call uses the
                                                         // page right after the message, so handling the
                                                         // message must not destroy it on the spot.
                                                         page.PostMessage(WebViewMessage{"x_button", {}});
                                                         page.RequestClose();
                                                     },
                                                     1},
                                           CloseCase{"OtherMessage",
                                                     [](WebView& page) {
                                                         // Only "x_button" closes the survey; another message
                                                         // leaves the page open and the counter at 0.
                                                         page.PostMessage(WebViewMessage{"next", {}});
                                                     },
                                                     0}),
                         [](const auto& info) { return std::string(info.param.name); });

class SurveyButtonTest : public SurveyManagerTest {
protected:
    // Three boots meet the first boots rule, so in these tests the number of plays alone decides
    // whether the survey is offered.
    void SetUp() override {
        SurveyManagerTest::SetUp();
        ZRCore::Umbrella::InitialiseGameCoreUmbrella(nullptr, nullptr);
        PublishSurvey();
        BucketUseStats::SetBootCount(3);
    }
    // Creates a new button on each call and runs one frame, so that the component has started and
    // settled its own visibility before the test reads it.
    static SurveyButton* Button() {
        auto* button = engine::GameObject::Create("SurveyButton")->AddComponent<SurveyButton>();
        RunFrames(1);
        return button;
    }
};

// The second check needs a second button: the rules are asked as a button starts, and the first
// one started after a single play, one short of the two required.
TEST_F(SurveyButtonTest, ShowsItselfOnlyWhenTheSurveyMayBeOfferedAsItStarts) {
    Play(1);
    EXPECT_FALSE(Button()->gameObject()->activeSelf());
    Play(1);
    EXPECT_TRUE(Button()->gameObject()->activeSelf());
}

TEST_F(SurveyButtonTest, APressOpensTheSurveyOnlyWithANetwork) {
    Play(2);
    SurveyButton* button = Button();

    // Offline comes first, while no page exists yet, so a page found at the end can only come from
    // the second press. The same button is used for both, which shows that the network is checked
    // at each press and not at the start.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    button->ButtonGiveFeedbackPressed();
    EXPECT_EQ(Page(), nullptr);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    button->ButtonGiveFeedbackPressed();
    EXPECT_NE(Page(), nullptr);
}

}  // namespace
}  // namespace ZRGameCore::Survey
