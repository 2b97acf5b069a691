/*
 * Opens the new-tool pop-up for a tool named "Ram" and plays it through the UI inspector, as a
 * player would. SetUp writes the texts, the icon and the tool file, then makes the canvas and
 * registers the template, all of which Open needs. Each test calls Open, lets time pass, presses a
 * button by its label and checks how often the completion ran and whether the pop-up is still
 * active. The reward video's outcome is set through m_ads before the press.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/popups/NewToolUnlockedPopUp.h"
#include "game/screens/popups/NewToolUnlockedPopUpTemplate.h"
#include "game/tools/ToolScriptable.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/game/progression/PatrolProgressFixture.h"

namespace {

using ZRCore::UI::PopUpBase;
using VideoResult = ZRAds::Ads::AdsManager::VideoResult;

class NewToolUnlockedPopUpTest : public zrtest::PatrolProgressFixture {
protected:
    void SetUp() override {
        PatrolProgressFixture::SetUp();
        m_assets.Write("Configs/Localisation/Localisation_en.txt",
                       R"({"locale": "en", "version": 1, "text": {"ToolUnlock": {"Ram": "Bumper", "Title": "New!",
                           "NoThanks": "Later", "Claim": "Watch"}, "ToolUnlockDescription": {"Ram": "Push them off the road."}}})");
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
        m_assets.Write("ToolIcons/Ram.json", R"({"width": 64, "height": 64})");
        // The tool file names its texts by key, so the "Bumper" and the description that the tests
        // expect have to come through the text manager.
        m_assets.Write("Tools/Ram.json", R"({"toolID": "Ram", "icon": "ToolIcons/Ram", "unlockText": "ToolUnlock.Ram",
                                             "descriptionKey": "ToolUnlockDescription.Ram"})");
        StartWithSettings(R"("toolSettings": {"toolData": []})");
        MakeGameplayCanvas();
        NewToolUnlockedPopUpTemplate::Register();
    }
    // The pop-up of the tool "Ram" as the tool manager opens it; each completion counts.
    NewToolUnlockedPopUp* Open() {
        // ShowPopup can return null, in which case Config is skipped; the tests therefore assert
        // on the result before they go on.
        auto* popUp = PopUpBase::ShowPopup<NewToolUnlockedPopUp>(NewToolUnlockedPopUp::PATH, {}, false);
        if (popUp) popUp->Config(engine::Resources::Load<ToolScriptable>("Tools/Ram"), [this] { ++m_completions; });
        return popUp;
    }
    static std::vector<std::string> VisibleTexts() {
        std::vector<std::string> texts;
        for (const auto& text : engine::ui::Inspector::VisibleTexts()) texts.push_back(text.text);
        return texts;
    }
    // Tells whether a visible button carries this label, without pressing it as Click would.
    static bool Lists(std::string_view label) {
        for (const auto& button : engine::ui::Inspector::Buttons())
            if (button.label == label) return true;
        return false;
    }

    ZRLocalisation::Localisation::TextManager m_textManager;
    int m_completions = 0;
};

TEST_F(NewToolUnlockedPopUpTest, ShowsTheToolAndOffersNoThanksOnlyAfterTwoSecondsOfGameTime) {
    NewToolUnlockedPopUp* popUp = Open();
    ASSERT_NE(popUp, nullptr);
    RunFrames(1);
    // The icon is looked up by its path in the template, so renaming "Panel" or "Icon" there
    // breaks this test.
    const auto* icon = popUp->gameObject()->transform()->Find("Panel/Icon")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(icon->sprite(), engine::Resources::Load<engine::Sprite>("ToolIcons/Ram"));
    // The order of the texts counts too. "Later" is absent because the no-thanks button has not
    // appeared yet.
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"New!", "Bumper", "Push them off the road.", "Watch"}));

    // Half speed tells game time from real time: after 3.5 s a wait in real time would be over,
    // but only 1.75 s of game time have passed. One more second makes 4.5 * 0.5 = 2.25 s, past the
    // 2 s wait.
    engine::Time::SetTimeScale(0.5f);
    RunFor(3.5f);
    EXPECT_FALSE(Lists("Later")) << "1.75 s of game time have passed";
    RunFor(1.0f);
    EXPECT_TRUE(Lists("Later"));
}

TEST_F(NewToolUnlockedPopUpTest, NoThanksCompletesOnceAndCloses) {
    ASSERT_NE(Open(), nullptr);
    // The button does not exist for the inspector until the wait is over, so the press has to come
    // after it; the extra 0.1 s clears the boundary.
    RunFor(NewToolUnlockedPopUp::NO_THANKS_WAIT + 0.1f);

    ASSERT_TRUE(engine::ui::Inspector::Click("Later"));
    EXPECT_FALSE(engine::ui::Inspector::Click("Later")) << "the closing pop-up takes no second press";
    RunFor(1.0f);
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST_F(NewToolUnlockedPopUpTest, OnlyAFinishedRewardVideoCompletesAndCloses) {
    ASSERT_NE(Open(), nullptr);
    RunFrames(1);
    // Decides how the next video ends, so it is set before the press that starts one.
    m_ads->rewardResult = VideoResult::Skipped;
    ASSERT_TRUE(engine::ui::Inspector::Click("Watch"));
    RunFor(1.0f);
    EXPECT_EQ(m_completions, 0);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1) << "a skipped video leaves the offer open";

    m_ads->rewardResult = VideoResult::Finished;
    // The same button has to work again after the skipped video, so that the player can still earn
    // the tool.
    ASSERT_TRUE(engine::ui::Inspector::Click("Watch"));
    RunFor(1.0f);
    // The location passed with the video request, taken from the latest of the two presses.
    EXPECT_EQ(m_ads->rewardLocations.back(), "reward_tool_unlock");
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

// A back press would close it without its completion, and the level-complete flow would wait for ever.
TEST_F(NewToolUnlockedPopUpTest, TheBackButtonLeavesItOpen) {
    ASSERT_NE(Open(), nullptr);
    RunFrames(1);
    ZRCore::Events::CoreEvents::SendSystemBackPressedEvent();
    RunFor(1.0f);
    // Still active and not completed: the press neither closes the pop-up nor counts as a
    // no-thanks.
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_EQ(m_completions, 0);
}

}  // namespace
