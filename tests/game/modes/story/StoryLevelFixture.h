#pragma once
// A story level played through its real scene and screen over the game flow: the level
// "ps_level_pool" with the decisions a test gives, its scene with one stage per decision (the
// last one offering the taser), the story screen and its button templates. The play tap starts
// it; the ads stand in and finish when the fixture runs frames.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/Stage.h"
#include "game/config/Layers.h"
#include "game/modes/story/LevelRoot.h"
#include "game/modes/story/PoliceStoryScene.h"
#include "game/modes/story/TimelinesController.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/story/ChoiceButton.h"
#include "game/screens/story/ChoiceButtonTemplates.h"
#include "game/screens/story/PoliceStoryGameScreenTemplate.h"
#include "platform/engine/Object.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace zrtest {

class StoryLevelFixture : public GameFlowFixture {
protected:
    using State = Stage::StagePassStates;

    // The states the story timelines play, as the shipped controller has them.
    static constexpr const char* CHARACTER_STATES = R"({"name": "StoryCharacter", "states": [
        {"name": "Story-Idle", "length": 2.0, "loop": true}, {"name": "Story-Talk", "length": 2.0},
        {"name": "Story-Point", "length": 1.5}, {"name": "Story-Run", "length": 2.0},
        {"name": "Story-Arrest", "length": 2.0}, {"name": "Story-Wasted", "length": 2.5},
        {"name": "Story-DrawTaser", "length": 1.5}, {"name": "HumanoidCharacter-DrawWeaponTop", "length": 1.0},
        {"name": "HumanoidCharacter-ShootTop", "length": 0.5}, {"name": "Character_Walk", "length": 1.0, "loop": true},
        {"name": "Character-Elettricuted", "length": 2.0, "loop": true}]})";

    // A decision whose keys end with its index.
    static std::string DecisionJson(int index, const std::string& extra = "") {
        const std::string i = std::to_string(index);
        return R"({"passBtnTextLocalisedKey": "Pass)" + i + R"(", "failBtnTxtLocalisedKey": "Wrong)" + i +
               R"(", "failTextLocalisedKey": "Wasted)" + i + "\"" + (extra.empty() ? "" : ", " + extra) + "}";
    }

    // Loads the level of those decisions (a JSON list) with a scene of as many stages, up to the
    // start screen; offerTaser as the backend's story settings have it.
    void StartStory(const std::vector<std::string>& decisions, bool offerTaser = false) {
        Settings(std::string(R"({"policeStoryEveryXLevels": 1, "policeStoryLevelOrder": ["ps_level_pool"],
                     "policeStoryLevelsLoop": true, "offerTaser": )") +
                 (offerTaser ? "true" : "false") + "}");
        std::string list;
        for (const std::string& decision : decisions) list += (list.empty() ? "" : ", ") + decision;
        m_assets.Write("Levels/ps_level_pool.json",
                       std::string(R"({"$type": "PoliceStoryLevelData", "clientID": "ps_level_pool",
                           "policeScene": {"m_name": ")") +
                           STORY_SCENE + R"("}, "decisionsList": [)" + list + "]}");
        m_assets.Write("Config/AssetsConfig.json",
                       R"({"choicePanels": [{"buttonTypes": 0, "button": "Prefabs/UI/ChoiceButtonBlue"}]})");
        m_assets.Write(std::string(PoliceStoryScene::CHARACTER_ANIMATOR) + ".json", CHARACTER_STATES);
        Layers::NameProjectLayers();
        const int stages = static_cast<int>(decisions.size());
        PoliceStoryScene::RegisterScene(STORY_SCENE, stages, stages - 1);
        PoliceStoryGameScreenTemplate::Register();
        ChoiceButtonTemplates::Register();
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::POLICE_STORY));
        m_timelines = engine::Object::FindObjectOfType<TimelinesController>();
        ASSERT_NE(m_timelines, nullptr);
    }

    // The decision buttons a player sees.
    [[nodiscard]] static std::vector<ChoiceButton*> ShownButtons() {
        return engine::Object::FindObjectsOfType<ChoiceButton>();
    }
    [[nodiscard]] static ChoiceButton* Shown(State state) {
        for (ChoiceButton* button : ShownButtons())
            if (button->passState() == state) return button;
        return nullptr;
    }

    // Runs frames, finishing every ad, until a stage's buttons show; false after a while.
    bool RunUntilButtons(float seconds = 15.0f) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int frame = 0; frame < frames && ShownButtons().empty(); ++frame) {
            RunFrames(1);
            m_ads->FinishAll();
        }
        return !ShownButtons().empty();
    }
    // Presses the shown button of the decision and lets its interstitial finish.
    void Choose(State state) {
        ChoiceButton* button = Shown(state);
        ASSERT_NE(button, nullptr);
        button->Button_Pressed();
        m_ads->FinishAll();
    }
    // Every stage from the current one on passed, and the last pass timeline run; false when a
    // stage's buttons did not come.
    bool PassEveryStage(int stages) {
        for (int stage = 0; stage < stages; ++stage) {
            if (!RunUntilButtons()) return false;
            Choose(State::NEXT_STAGE);
        }
        RunFor(5.0f);
        return true;
    }
    [[nodiscard]] std::string CurrentTimeline() const {
        const auto* current = m_timelines->currentTimeline();
        return current ? current->gameObject()->name() : std::string();
    }
    [[nodiscard]] static int StoryLevelsComplete() { return BucketGameplay::GetPoliceStoryLevelsComplete(0); }

    TimelinesController* m_timelines = nullptr;
};

}  // namespace zrtest
