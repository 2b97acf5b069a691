/*
 * Loads a story level's data by name, opens the scene that data points to, and compares the
 * scene's stages with the level's decisions, index by index. The level names are the test's
 * parameters, so a mismatch is reported under the level it belongs to.
 */
#include <cstddef>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/config/Layers.h"
#include "game/levels/LevelData.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "game/modes/story/PoliceStoryScene.h"
#include "game/modes/story/TimelinesController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr const char* STORY_LEVELS[] = {
    "ps_level_cemetery",  "ps_level_chase",  "ps_level_construction", "ps_level_heist", "ps_level_hostage",
    "ps_level_paramedic", "ps_level_pickup", "ps_level_pool",         "ps_level_tank",  "ps_level_ufo"};

class PoliceStorySceneTest : public zrtest::EngineTest, public testing::WithParamInterface<const char*> {};

// Each shipped story level's scene has a stage per decision, the stages that offer the taser its
// taser timelines, and every stage the timelines a decision plays.
TEST_P(PoliceStorySceneTest, TheScenesStagesMatchItsLevelsDecisions) {
    LevelData::RegisterRecordTypes();
    Layers::NameProjectLayers();
    PoliceStoryScene::Register();
    // The cast gives null for a level of another type, so the check below covers a failed load and
    // a wrong type alike.
    const auto level = std::dynamic_pointer_cast<PoliceStoryLevelData>(
        engine::Resources::Load<LevelData>(std::string("Levels/") + GetParam()));
    ASSERT_NE(level, nullptr);
    engine::SceneManager::LoadScene(level->policeScene.GetName(), engine::LoadSceneMode::Additive);
    RunFrames(1);
    const auto* timelines = engine::Object::FindObjectOfType<TimelinesController>();
    ASSERT_NE(timelines, nullptr);

    // Fatal, because the loop uses the decision's index to read the stages.
    ASSERT_EQ(timelines->stages().size(), level->decisionsList.size());
    for (std::size_t i = 0; i < level->decisionsList.size(); ++i) {
        const Stage& stage = timelines->stages()[i];
        EXPECT_TRUE(stage.idleTimeline() && stage.passTimeline() && stage.failTimeline()) << i;
        // Compared both ways: a taser timeline on a stage whose decision does not offer the taser
        // fails just like a missing one.
        EXPECT_EQ(stage.taserTimeline() != nullptr, level->decisionsList[i].taserEnabled) << i;
        EXPECT_EQ(stage.taserEndTimeline() != nullptr, level->decisionsList[i].taserEnabled) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PoliceStorySceneTest, testing::ValuesIn(STORY_LEVELS));

}  // namespace
