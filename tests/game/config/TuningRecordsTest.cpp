/*
 * Checks how tuning records load from JSON assets: defaults for what an asset leaves out, the
 * choice between entries of the same style, a new attempt after a missing asset, and shipped
 * records arriving as their derived kinds. The loaded instances are static and shared by the
 * tests, so the fixture clears them around each one. The first three tests write an assets folder
 * of their own, and the last reads the shipped resources.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/config/AssetsConfig.h"
#include "game/config/DesignSettings.h"
#include "game/config/GameplaySettings.h"
#include "game/levels/HalvornLevelData.h"
#include "game/levels/LevelData.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "game/themes/data/ThemeData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetsFolder.h"

namespace {

// Each test loads the records from assets of its own, so none may find or leave one loaded.
class TuningRecordsTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        // Clearing wraps the engine's own set-up and tear-down, so a record loaded while either of
        // them runs does not reach another test either.
        Forget();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Forget();
    }

private:
    static void Forget() {
        GameplaySettings::SetInstance(nullptr);
        AssetsConfig::SetInstance(nullptr);
        DesignSettings::SetInstance(nullptr);
    }
};

TEST_F(TuningRecordsTest, AnAssetThatSetsNothingLeavesEveryDefault) {
    const zrtest::TempAssetsFolder assets;
    // An empty object is still an asset that loads, so the values below are the record's defaults
    // and not the result of a missing file.
    assets.Write("GameplaySettings.json", "{}");

    GameplaySettings::Load();
    const GameplaySettings& settings = GameplaySettings::Instance();

    EXPECT_EQ(settings.repeatLastXLevels, 0);
    EXPECT_TRUE(settings.spawnAICars);
    EXPECT_EQ(settings.laneChangeOffsetMinMax, engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(settings.firstLevelProgressMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(settings.defaultPlayerSpeed, 5.0f);
    EXPECT_FLOAT_EQ(settings.minHorRot, -10.0f);
    EXPECT_FLOAT_EQ(settings.audioMaxDrivingPitch, 1.15f);
    EXPECT_TRUE(settings.bribeText.empty());
}

TEST_F(TuningRecordsTest, TheChoiceButtonOfAStyleIsTheFirstEntrysAndNoneWithoutOne) {
    const zrtest::TempAssetsFolder assets;
    // The builders do nothing, because the test reads which path is chosen and builds no button.
    engine::TemplateRegistry::Register("Buttons/First", [](engine::GameObject&) {});
    engine::TemplateRegistry::Register("Buttons/Second", [](engine::GameObject&) {});
    assets.Write("Config/AssetsConfig.json",
                 R"({"choicePanels": [{"buttonTypes": 0, "button": "Buttons/First"},
                                      {"buttonTypes": 0, "button": "Buttons/Second"}]})");

    const auto config = AssetsConfig::Instance();
    ASSERT_NE(config, nullptr);
    // Both entries carry style 0, and the first in file order has to win. Style 7 has no entry and
    // has to give null.
    EXPECT_EQ(config->GetChoiceButtonModel(ChoicePanel::ButtonTypes::BLUE)->Path(), "Buttons/First");
    EXPECT_EQ(config->GetChoiceButtonModel(static_cast<ChoicePanel::ButtonTypes>(7)), nullptr);
}

TEST_F(TuningRecordsTest, WithoutTheirAssetsTheInstancesAreNoneAndLoadAgainLater) {
    const zrtest::TempAssetsFolder assets;
    // This null must not be remembered: the same call has to load the record once the file has
    // been written.
    EXPECT_EQ(DesignSettings::Instance(), nullptr);

    assets.Write("DesignSettings.json", R"({"returnSpeed": 3.5})");

    ASSERT_NE(DesignSettings::Instance(), nullptr);
    EXPECT_FLOAT_EQ(DesignSettings::Instance()->returnSpeed, 3.5f);
}

// The shipped records load as their kinds with nothing in them refused.
TEST_F(TuningRecordsTest, TheShippedLevelsAndThemeLoadAsTheirKinds) {
    // The kinds are registered before the first load, since the casts below succeed only if each
    // record was built as its derived kind.
    LevelData::RegisterRecordTypes();

    const auto patrol = std::dynamic_pointer_cast<HalvornLevelData>(engine::Resources::Load<LevelData>("Levels/C03"));
    const auto story =
        std::dynamic_pointer_cast<PoliceStoryLevelData>(engine::Resources::Load<LevelData>("Levels/ps_level_pool"));
    const auto theme = engine::Resources::Load<ThemeData>("Themes/City");

    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->amountOfLanes, ThemeData::Lanes::THREE);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->decisionsList.size(), 4u);
    EXPECT_EQ(story->policeScene.GetName(), "ps_level_pool");
    // A reference can hold a path that leads nowhere, so it is resolved here and not merely tested
    // for being set.
    ASSERT_NE(story->lightingData.Get(), nullptr);
    ASSERT_NE(theme, nullptr);
    for (const auto& lighting : theme->lightingData) EXPECT_NE(lighting.Get(), nullptr) << lighting.Path();
    EXPECT_TRUE(GameplaySettings::Instance().bribeText.size() == 3u);
}

}  // namespace
