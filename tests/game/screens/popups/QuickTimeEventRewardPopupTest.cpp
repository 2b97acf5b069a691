/*
 * Opens the quick-time reward pop-up with a fixed offer and checks its texts and its two ways out,
 * claiming the multiplied earning or missing out on it. SetUp provides the text formats, a canvas
 * and the template before Open shows the pop-up and configures it. The buttons are labelled with
 * their amounts, so the tests press them by the number they show, and the two counters tell which
 * action ran.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/popups/QuickTimeEventRewardPopup.h"
#include "game/screens/popups/QuickTimeEventRewardPopupTemplate.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/game/progression/PatrolProgressFixture.h"

namespace {

using ZRCore::UI::PopUpBase;

class QuickTimeEventRewardPopupTest : public zrtest::PatrolProgressFixture {
protected:
    void SetUp() override {
        PatrolProgressFixture::SetUp();
        m_assets.Write("Configs/Localisation/Localisation_en.txt",
                       R"({"locale": "en", "version": 1, "text": {"EarningsQTE": {"MultFormat": "x{0}"},
                           "QteRewardPopUp": {"Body": "Last chance for x{0}!"}}})");
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
        StartWithSettings(R"("toolSettings": {"toolData": []})");
        MakeGameplayCanvas();
        QuickTimeEventRewardPopupTemplate::Register();
    }
    // Offers x5 on a large earning; each action counts.
    QuickTimeEventRewardPopup* Open() {
        auto* popUp = PopUpBase::ShowPopup<QuickTimeEventRewardPopup>(QuickTimeEventRewardPopup::PATH, {}, false);
        // The arguments are the earning, the multiplier on offer, the dial's values from left to
        // right, the delay in seconds before the miss-out button, and the claim and miss-out
        // actions.
        if (popUp)
            popUp->Config(
                123'456'789, 5, {2, 3, 5, 3, 2}, 1.0f, [this] { ++m_claims; }, [this] { ++m_missOuts; });
        return popUp;
    }
    static std::vector<std::string> VisibleTexts() {
        std::vector<std::string> texts;
        for (const auto& text : engine::ui::Inspector::VisibleTexts()) texts.push_back(text.text);
        return texts;
    }

    ZRLocalisation::Localisation::TextManager m_textManager;
    int m_claims = 0;
    int m_missOuts = 0;
};

// A single-precision copy of the claim would read 6.17284e+08.
TEST_F(QuickTimeEventRewardPopupTest, ShowsTheDialTheOfferAndEveryDigitOfTheClaim) {
    ASSERT_NE(Open(), nullptr);
    RunFrames(1);
    // The claim is 123456789 * 5 = 617283945. The plain earning is missing from the list because
    // its button appears only after the 1 s delay.
    EXPECT_EQ(VisibleTexts(),
              (std::vector<std::string>{"x2", "x3", "x5", "x3", "x2", "Last chance for x5!", "617283945"}));
}

TEST_F(QuickTimeEventRewardPopupTest, TheMissOutComesAfterItsDelayOfRealTimeAndBothButtonsClose) {
    ASSERT_NE(Open(), nullptr);
    // With game time stopped, only real time can bring the miss-out button: it is absent at 0.9 s
    // and there at 0.9 + 0.2 = 1.1 s, either side of the 1 s delay.
    engine::Time::SetTimeScale(0.0f);
    RunFor(0.9f);
    EXPECT_FALSE(engine::ui::Inspector::Click("123456789"));
    RunFor(0.2f);
    ASSERT_TRUE(engine::ui::Inspector::Click("123456789"));
    EXPECT_EQ(m_missOuts, 1);
    EXPECT_EQ(m_claims, 0);
    engine::Time::SetTimeScale(1.0f);
    RunFor(1.0f);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST_F(QuickTimeEventRewardPopupTest, TheClaimRunsTheClaimActionOnceAndCloses) {
    ASSERT_NE(Open(), nullptr);
    RunFrames(1);
    // The claim button has no delay; it can be pressed after a single frame.
    ASSERT_TRUE(engine::ui::Inspector::Click("617283945"));
    EXPECT_FALSE(engine::ui::Inspector::Click("617283945")) << "the closing pop-up takes no second press";
    RunFor(1.0f);
    // Checked after the pop-up has had time to close, so a second run of the action during the
    // closing would be counted as well.
    EXPECT_EQ(m_claims, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

}  // namespace
