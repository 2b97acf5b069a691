// The star pop-up from its shipped template on the gameplay canvas: low and high ratings against
// the threshold, the feedback button's delay, the feedback e-mail, the store page with its
// input-blocking layer, and confirming without network.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/UI/PopUpInfo.h"
#include "sdk/services/Rating/RatePopUp.h"
#include "sdk/services/UserInterface/FeedbackEmail.h"
#include "sdk/services/UserInterface/WidgetTemplates.h"
#include "tests/sdk/services/PlayerServicesFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace ZRRating::UI {
namespace {

using engine::ui::Inspector;

// The path ends in a slash so that a child's name can be appended directly. It names the
// instantiated copy, hence the "(Clone)".
constexpr const char* PANEL = "GameplayCanvas/PopUp-Rating(Clone)/Panel/";

class RatePopUpTest : public zrtest::PlayerServicesFixture {
protected:
    void SetUp() override {
        PlayerServicesFixture::SetUp();
        PublishAudio();
    }

    // The settings are written before the pop-up opens. The rating is edited as a local copy, so
    // the changes take effect only through SetRating.
    void Show(int threshold) {
        ZRGameSettings::Rating rating = CoreSettings().Rating();
        rating.SetRatingReviewThreshold(threshold);
        rating.SetAppstoreAndroidURL("https://store.example/patrol");
        CoreSettings().SetRating(rating);
        m_popUp = ZRCore::UI::PopUpBase::ShowPopup<RatePopUp>(
            engine::TemplateRegistry::Find(ZRUserInterface::WidgetTemplates::RATING_POPUP), {}, false);
        ASSERT_TRUE(m_popUp);
        RunFrames(1);
    }
    // An empty optional means that no visible text has exactly this path, which keeps a hidden or
    // absent text distinct from a blank one.
    [[nodiscard]] static std::optional<std::string> Text(const std::string& child) {
        for (const auto& text : Inspector::VisibleTexts())
            if (text.path == PANEL + child) return text.text;
        return std::nullopt;
    }
    // The label alone is not enough: a button that shows the text but is not interactable counts
    // as not offered.
    [[nodiscard]] static bool Offered(const std::string& label) {
        for (const auto& button : Inspector::Buttons())
            if (button.label == label && button.interactable) return true;
        return false;
    }
    static void Press(int star) { ASSERT_TRUE(Inspector::Click(std::to_string(star))); }
    // Nothing in the tests resets the reference; it turns false by itself once the pop-up is
    // destroyed.
    [[nodiscard]] bool Gone() const { return !m_popUp; }

    engine::Ref<RatePopUp> m_popUp;
};

TEST_F(RatePopUpTest, ALowRatingOffersFeedbackAfterTheDelayAndAHighOneBeforeItSwitchesAtOnce) {
    Show(4);
    EXPECT_EQ(Text("Title"), "Enjoying Patrol?");
    EXPECT_EQ(Text("Content"), "Tap a star to rate your experience.");
    // Until a star is chosen, neither way of confirming is available.
    EXPECT_FALSE(Offered("Send Feedback") || Offered("Rate"));

    Press(3);
    EXPECT_EQ(Text("Content"), "Sorry to hear that! Tell us what we can do better.");
    EXPECT_EQ(EffectsChannel().clip().get(), Clip(&ZRAudio::AudioSoundList::ButtonNegative));
    // Stopping half a second short of the delay shows that the button is really held back after a
    // low rating.
    RunFor(RatePopUp::SHOW_BUTTON_DELAY - 0.5f);
    EXPECT_FALSE(Offered("Send Feedback"));

    Press(5);  // still within the delay: the choice is not final yet
    EXPECT_EQ(Text("Content"), "Thank you! Would you rate us on the store?");
    EXPECT_TRUE(Offered("Rate"));
    EXPECT_TRUE(m_popUp->IsRated());
    // The wait begun by star 3 had half a second left when star 5 was pressed, so a full delay
    // runs past the moment at which it would have ended.
    RunFor(RatePopUp::SHOW_BUTTON_DELAY);
    EXPECT_TRUE(Offered("Rate"));  // the stopped wait never relabels the button

    Press(1);  // final: nothing changes
    EXPECT_EQ(m_popUp->Rating(), 5);
}

struct ThresholdCase {
    int threshold;
    int stars;
    bool high;
};

void PrintTo(const ThresholdCase& testCase, std::ostream* out) {
    *out << testCase.stars << " stars against " << testCase.threshold;
}

// RatePopUpTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RatePopUpThresholdTest : public RatePopUpTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(RatePopUpThresholdTest, AtOrAboveTheThresholdCountsAsHigh) {
    Show(GetParam().threshold);
    Press(GetParam().stars);
    // A low rating gets its button only after the delay, so the run goes a little past it. High
    // rows would pass without waiting.
    RunFor(RatePopUp::SHOW_BUTTON_DELAY + 0.1f);
    EXPECT_EQ(Offered("Rate"), GetParam().high);
    EXPECT_EQ(Offered("Send Feedback"), !GetParam().high);
}

// Four stars against four is high, so equality counts. Two against two is high as well, which
// shows that the configured threshold decides and not a fixed star.
INSTANTIATE_TEST_SUITE_P(Ratings, RatePopUpThresholdTest,
                         ::testing::Values(ThresholdCase{4, 4, true}, ThresholdCase{4, 3, false},
                                           ThresholdCase{2, 2, true}, ThresholdCase{5, 1, false}));

TEST_F(RatePopUpTest, TheFeedbackEMailCarriesEscapedTextsAndClosesThePopUp) {
    Show(4);
    Press(2);
    RunFor(RatePopUp::SHOW_BUTTON_DELAY + 0.1f);
    ASSERT_TRUE(Inspector::Click("Send Feedback"));
    const std::string installId = m_stats.GetInstallId().value();
    // Spaces become %20, the colon %3A and line breaks %0A; the two breaks in a row leave a blank
    // line before the install id. Comparing the whole list also proves that only one address was
    // opened.
    EXPECT_EQ(m_urlsOpened.Urls(),
              std::vector<std::string>{"mailto:support@zarrow.example?subject=Patrol%20feedback&body=Please%20write%20"
                                       "your%20message%20above%20this%20line.%0A%0AInstall%20id%3A%20" +
                                       ZRUserInterface::FeedbackEmail::Escape(installId)});
    RunFrames(30);
    EXPECT_TRUE(Gone());
}

TEST_F(RatePopUpTest, TheStorePageBlocksInputUntilTheApplicationComesBack) {
    Show(4);
    Press(4);
    ASSERT_TRUE(Inspector::Click("Rate"));
    EXPECT_EQ(m_urlsOpened.Urls(), std::vector<std::string>{"https://store.example/patrol"});
    engine::GameObject* lockLayer = engine::GameObject::Find("GameplayCanvas/PopUp-Rating(Clone)/LockInputLayer");
    ASSERT_NE(lockLayer, nullptr);
    EXPECT_TRUE(lockLayer->activeSelf());
    RunFrames(30);
    // The same 30 frames are enough to close the pop-up after the feedback e-mail, so here it is
    // being held open on purpose.
    EXPECT_FALSE(Gone());

    engine::Engine::SetPause(true);
    // The layer is read before another frame runs, while the pop-up still exists. After the frames
    // below it is gone, and this pointer must not be used.
    EXPECT_FALSE(lockLayer->activeSelf());
    RunFrames(30);
    EXPECT_TRUE(Gone());
}

TEST_F(RatePopUpTest, ConfirmingWithoutNetworkShowsTheInfoPopUpAndStays) {
    Show(4);
    Press(5);
    // The network goes away after the rating and before the confirmation, so the check has to
    // happen when the button is pressed.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(Inspector::Click("Rate"));
    RunFrames(30);
    EXPECT_TRUE(m_urlsOpened.Urls().empty());
    EXPECT_NE(engine::Object::FindObjectOfType<ZRCore::UI::PopUpInfo>(), nullptr);
    EXPECT_FALSE(Gone());
}

TEST_F(RatePopUpTest, AStarOutsideThePopUpsStarsIsRefused) {
    Show(4);
    // The handler is called directly because the pop-up has no button for these numbers. Both
    // calls must leave the rating at 0, its value before a star is chosen.
    m_popUp->OnStarPressed(6);
    m_popUp->OnStarPressed(0);
    EXPECT_EQ(m_popUp->Rating(), 0);
    EXPECT_TRUE(Logged("RatePopUp - star 6 does not exist: the pop-up has 5"));
}

// The pop-up's event opens with the pop-up and is sent as it closes, with how it was closed.
struct CloseCase {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, so the closing steps go
    // through the static Inspector and Engine calls instead of the fixture's helpers.
    void (*close)();
    const char* closeType;  // "": none
};

void PrintTo(const CloseCase& closeCase, std::ostream* out) { *out << closeCase.name; }

class RatePopUpCloseTest : public RatePopUpTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(RatePopUpCloseTest, ThePopUpEventCarriesHowThePopUpWasClosed) {
    // The log exists before the pop-up is shown, so it is in place from the event's opening to its
    // sending.
    zrtest::AnalyticsEventLog analytics;
    Show(4);
    GetParam().close();
    RunFrames(30);
    // The event is sent on closing, so a pop-up that is still open would make the checks below
    // meaningless.
    ASSERT_TRUE(Gone());
    const auto sent = analytics.Named("player_popup");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(sent[0], "app_action_type"), "ZRRating.UI.RatePopUp");
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(sent[0], "app_action_context"), GetParam().closeType);
}

INSTANTIATE_TEST_SUITE_P(
    Closes, RatePopUpCloseTest,
    testing::Values(CloseCase{"NotNow", [] { ASSERT_TRUE(Inspector::Click(std::string(PANEL) + "NotNowButton")); },
                              "Not Now"},
                    CloseCase{"LeaveFeedback",
                              [] {
                                  // Two stars are below the threshold of 4, so this path must wait
                                  // out the delay before the button can be clicked.
                                  ASSERT_TRUE(Inspector::Click("2"));
                                  engine::Engine::RunFor(RatePopUp::SHOW_BUTTON_DELAY + 0.1f);
                                  ASSERT_TRUE(Inspector::Click("Send Feedback"));
                              },
                              "Leave Feedback"},
                    CloseCase{"BackFromTheStorePage",
                              [] {
                                  // Five stars offer the store button at once, so no wait is
                                  // needed. The pop-up then stays open until the pause, and that
                                  // way of closing carries no close type.
                                  ASSERT_TRUE(Inspector::Click("5"));
                                  ASSERT_TRUE(Inspector::Click("Rate"));
                                  engine::Engine::SetPause(true);
                              },
                              ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZRRating::UI
