// The start screen from its template in the game flow: which of its parts a level shows.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/screens/start/StartScreenTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/support/RunUntil.h"

namespace {

// Adds the start screen's template to the game flow, so that the flow can open the screen by
// itself.
class StartScreenTest : public zrtest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        // Registered before any test launches the flow, which would otherwise have no template to
        // build the start screen from.
        StartScreenTemplate::Register();
    }

    // Launches into the level's first play mode and waits for the start screen to set itself up.
    void LaunchUntilStartScreen(MinigameType firstMode) {
        // A test sets its level and settings before calling this, because the flow reads them as
        // it starts.
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(firstMode));
        ASSERT_TRUE(zrtest::RunFramesUntil([] { return CurrentScreen() == "StartScreen(Clone)"; }));
        // Being the current screen is not enough: its parts are switched on or off a little later,
        // so reading them at once could show the template's defaults.
        RunFrames(2);
    }
    [[nodiscard]] static bool Shows(const char* part) {
        const auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        const engine::Transform* found = screen ? screen->transform()->Find(part) : nullptr;
        // A missing part counts as not shown. The check is on the part's own flag, whatever its
        // parents say.
        return found && found->gameObject()->activeSelf();
    }
};

// A level with the expected state of the upgrade button, and a name that becomes the suffix of the
// test's name.
struct LevelCase {
    const char* name;
    int level;
    bool upgradeButton;
};

class UpgradeButtonTest : public StartScreenTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(UpgradeButtonTest, ShowsFromTheSecondLevelOn) {
    Progress().OverrideLevel(GetParam().level);
    LaunchUntilStartScreen(MinigameType::PATROL);
    EXPECT_EQ(Shows("UpgradeButton"), GetParam().upgradeButton);
}

// Levels count from 0, so the value 1 is the player's second level and the first to offer the
// shop.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradeButtonTest,
                         testing::Values(LevelCase{"FirstLevel", 0, false}, LevelCase{"SecondLevel", 1, true},
                                         LevelCase{"ThirdLevel", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartScreenTest, TheUpgradeButtonOpensTheShop) {
    Progress().OverrideLevel(1);
    LaunchUntilStartScreen(MinigameType::PATROL);
    // The list is kept in a local because the iterator found below points into it and is compared
    // with its end.
    const auto buttons = engine::ui::Inspector::Buttons();
    const auto upgrade =
        std::ranges::find_if(buttons, [](const auto& button) { return button.path.ends_with("/UpgradeButton"); });
    // Must be an ASSERT: going on with the end iterator would dereference it.
    ASSERT_NE(upgrade, buttons.end()) << engine::ui::Inspector::Describe();
    ASSERT_TRUE(engine::ui::Inspector::Click(upgrade->path));
    EXPECT_EQ(CurrentScreen(), "ObjectCustomisationScreen(Clone)");
}

TEST_F(StartScreenTest, APatrolLevelShowsThePatrolDecorationOnly) {
    // Needs no settings or level of its own, as the flow's first level here is a patrol.
    LaunchUntilStartScreen(MinigameType::PATROL);
    EXPECT_TRUE(Shows("PatrolElements"));
    EXPECT_FALSE(Shows("PoliceStoryElements"));
}

TEST_F(StartScreenTest, AStoryLevelShowsTheStoryDecorationOnly) {
    // With a story on every third level, the level value 2, which is the third counted from 0, is
    // the first to be one. The pool must name a level for the story to have something to play.
    Settings(R"({"policeStoryEveryXLevels": 3, "policeStoryLevelOrder": ["ps_level_pool"]})");
    Progress().OverrideLevel(2);
    LaunchUntilStartScreen(MinigameType::POLICE_STORY);
    EXPECT_FALSE(Shows("PatrolElements"));
    EXPECT_TRUE(Shows("PoliceStoryElements"));
}

}  // namespace
