/*
 * Plays a scripted story level and checks what its on-screen parts show. The fixture starts the
 * level, runs frames until the first choice buttons appear and keeps the panel that holds them.
 * The tests then read the panel's groups, send gameplay events or press a finger, and look at the
 * objects that should have reacted. PlayStory has to come before anything that reads m_panel,
 * which is null until then.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/story/ChoicePanel.h"
#include "game/screens/story/PanelTaser.h"
#include "game/screens/story/TopBarPip.h"
#include "game/screens/story/TopBarUI.h"
#include "game/screens/story/WastedStoryPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "tests/game/modes/story/StoryLevelFixture.h"
#include "tests/support/OneFingerInput.h"

namespace {

using State = Stage::StagePassStates;

// A story level on its screen, with touches answered as the phone's primary finger.
class StoryHudTest : public zrtest::StoryLevelFixture {
protected:
    ZRCore::Input::ZRInputController* MakeInputController() override { return zrtest::MakeOneFingerInputController(); }
    // The level's screen up and its first buttons shown.
    void PlayStory(const std::vector<std::string>& decisions, bool offerTaser = false) {
        StartStory(decisions, offerTaser);
        m_game->StartGame();
        // The ASSERT macros only compile in a function that returns void, so the panel is handed
        // on through m_panel and not returned.
        ASSERT_TRUE(RunUntilButtons());
        m_panel = engine::Object::FindObjectOfType<ChoicePanel>();
        ASSERT_NE(m_panel, nullptr);
    }
    // The pass state of each button of a stage's group, in their order.
    [[nodiscard]] std::vector<State> GroupOrder(int stage) const {
        // Walks the children of the group's transform, so the result is the order in the
        // hierarchy. The stage counts from 0 while the group names count from 1, so stage 0 is
        // "Stage-1-Buttons"; at() throws for a stage without a group.
        std::vector<State> order;
        const engine::GameObject* group = m_panel->stageButtons().at(static_cast<std::size_t>(stage)).Get();
        for (const engine::Transform* child : group->transform()->children())
            order.push_back(child->gameObject()->GetComponent<ChoiceButton>()->passState());
        return order;
    }
    [[nodiscard]] static bool TaserOfferShown() {
        // A button that does not exist and one that is switched off both read as not offered.
        const engine::GameObject* taser = engine::GameObject::Find("TaserButton");
        return taser && taser->activeInHierarchy();
    }

    ChoicePanel* m_panel = nullptr;
};

TEST_F(StoryHudTest, EachDecisionGetsANamedGroupOfItsTwoButtonsTheReversedOnesFailFirst) {
    PlayStory({DecisionJson(0, R"("reverseBtnOrder": true)"), DecisionJson(1)});

    ASSERT_EQ(m_panel->stageButtons().size(), 2U);
    EXPECT_EQ(m_panel->stageButtons()[0]->name(), "Stage-1-Buttons");
    EXPECT_EQ(m_panel->stageButtons()[1]->name(), "Stage-2-Buttons");
    EXPECT_EQ(GroupOrder(0), (std::vector<State>{State::FAIL, State::NEXT_STAGE}));
    EXPECT_EQ(GroupOrder(1), (std::vector<State>{State::NEXT_STAGE, State::FAIL}));
    // Each button's path is its own, so that a press by path reaches the button meant.
    const auto& firstGroup = m_panel->stageButtons()[0]->transform()->children();
    EXPECT_EQ(firstGroup[0]->gameObject()->name(), "Choice-1");
    EXPECT_EQ(firstGroup[1]->gameObject()->name(), "Choice-2");
    // Both groups are built up front, but only the one of the current decision is on.
    EXPECT_TRUE(m_panel->stageButtons()[0]->activeSelf());
    EXPECT_FALSE(m_panel->stageButtons()[1]->activeSelf());
}

// The first stage has to hide the taser in both cases, so only the expectation for the taser stage
// varies.
struct TaserOfferCase {
    bool offerTaser;
    bool shownOnTaserStage;
};

class StoryTaserOfferTest : public StoryHudTest, public testing::WithParamInterface<TaserOfferCase> {};

TEST_P(StoryTaserOfferTest, TheTaserIsOfferedOnlyOnItsStageAndOnlyWhenTheBackendOffersIt) {
    // Only the second decision enables the taser. The check at the first decision therefore shows
    // that the backend's offer alone is not enough.
    PlayStory({DecisionJson(0), DecisionJson(1, R"("taserEnabled": true)")}, GetParam().offerTaser);
    EXPECT_FALSE(TaserOfferShown());
    Choose(State::NEXT_STAGE);
    // The second decision's buttons must be up before the taser is looked at, or the check would
    // still see the first stage.
    ASSERT_TRUE(RunUntilButtons());
    EXPECT_EQ(TaserOfferShown(), GetParam().shownOnTaserStage);
}

INSTANTIATE_TEST_SUITE_P(Backend, StoryTaserOfferTest,
                         testing::Values(TaserOfferCase{true, true}, TaserOfferCase{false, false}));

TEST_F(StoryHudTest, TheTopBarMarksAStagesPipOnItsPassOrTaserButNeverOnAFail) {
    PlayStory({DecisionJson(0), DecisionJson(1), DecisionJson(2)});
    const auto& pips = engine::Object::FindObjectOfType<TopBarUI>()->pips();
    ASSERT_EQ(pips.size(), 3U);

    // The numbers are pip indexes from 0. With three pips the last index is 2, so the fourth event
    // must neither crash nor change the others.
    GameplayEvents::SendStageNumberUpdatedEvent(State::FAIL, 0);
    GameplayEvents::SendStageNumberUpdatedEvent(State::NEXT_STAGE, 1);
    GameplayEvents::SendStageNumberUpdatedEvent(State::TASER, 2);
    GameplayEvents::SendStageNumberUpdatedEvent(State::NEXT_STAGE, 3);  // past the last pip

    EXPECT_FALSE(pips[0]->IsCompleted());
    EXPECT_TRUE(pips[1]->IsCompleted());
    EXPECT_TRUE(pips[2]->IsCompleted());
}

TEST_F(StoryHudTest, AFailPanelTakesOnlyItsFirstPress) {
    PlayStory({DecisionJson(0)});
    int continued = 0;
    const auto counted = GameplayEvents::ContinueFPCEvent().Subscribe([&] { ++continued; });
    auto* panel = engine::GameObject::Create("WastedPanel")->AddComponent<WastedStoryPanel>();

    // The first press uses up the panel for both buttons, so the second continue and the restart
    // must do nothing.
    panel->Button_Continue();
    panel->Button_Continue();
    panel->Button_RestartLevel();
    // Frames are run before counting, so that a press acted on late would still be noticed.
    RunFrames(2);

    EXPECT_EQ(continued, 1);
}

TEST_F(StoryHudTest, TheFireButtonsHintShowsUntilTheFirstTouchAndNeverAgain) {
    PlayStory({DecisionJson(0)});
    const auto hintFor = [](const char* name) {
        engine::GameObject* fire = engine::GameObject::Create(name);
        engine::GameObject* hint = engine::GameObject::Create("Hint");
        hint->transform()->SetParent(fire->transform(), false);
        // The object is off while PanelTaser is added and given its hint, so the component comes
        // to life with the hint already set.
        fire->SetActive(false);
        fire->AddComponent<PanelTaser>()->SetFtue(hint);
        fire->SetActive(true);
        return hint;
    };
    engine::GameObject* first = hintFor("FirstFire");
    RunFrames(1);
    EXPECT_TRUE(first->activeSelf());

    // Press and release fall in separate frames, so the finger is seen down in one and up in the
    // next.
    engine::Input::PressFinger(0, {10.0f, 10.0f});
    RunFrames(1);
    engine::Input::ReleaseFinger(0);
    RunFrames(1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(BucketGameplay::GetTaserFtueShown(false));

    // The second button shares no object with the first; only the stored flag can tell it that the
    // hint has been shown.
    engine::GameObject* second = hintFor("SecondFire");
    RunFrames(1);
    EXPECT_FALSE(second->activeSelf());
}

}  // namespace
