#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/common/Stage.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/modes/story/LevelRoot.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/story/ChoiceButton.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/settings/VornaGameSettings.h"
#include "tests/game/boot/BootedGame.h"
#include "tests/support/RunUntil.h"

namespace {

// The shipped game, booted offline, sent to each story level in turn and played through its
// screens as a player who knows each case.
class StoryLevelsBootTest : public zrtest::BootedGameTest {
protected:
    // Simulated seconds a story level may take, its fades and interstitials included.
    static constexpr float LEVEL_SECONDS = 90.0f;
    static constexpr float FADE_SECONDS = 3.0f;
    static constexpr int SCREEN_FRAMES = 60 * 30;

    // Turns down the pop-ups that the jump over levels brings (new tools, the rating); answers
    // whether one was shown.
    static bool DismissPopUp() {
        for (const auto& button : engine::ui::Inspector::Buttons())
            if (button.interactable &&
                (button.path.ends_with("/NoThanksButton") || button.path.ends_with("/NotNowButton")))
                return engine::ui::Inspector::Click(button.path);
        return false;
    }
    // Makes the level of that index the next one and resets to it, once the screen of the last
    // level (the first start screen, or a level complete screen) has settled.
    static bool GoToLevel(int level) {
        for (int frame = 0; frame < SCREEN_FRAMES && !zrtest::OnStartScreen() && !Collectable(); ++frame) {
            RunFrames(1);
            (void)DismissPopUp();
        }
        if (!zrtest::OnStartScreen() && !Collectable()) return false;
        ZRCore::Umbrella::GameCore()->ProgressManager()->OverrideLevel(level);
        LevelManager::Instance()->SetCurrentLevel();
        GameManager::Instance()->LevelCompleteReset();
        return true;
    }
    [[nodiscard]] static bool Collectable() {
        const auto buttons = engine::ui::Inspector::Buttons();
        return std::ranges::any_of(
            buttons, [](const auto& button) { return button.interactable && button.path.ends_with("/CollectButton"); });
    }
    // Presses the shown pass button; false when none shows.
    static bool PressPass() {
        for (const ChoiceButton* button : engine::Object::FindObjectsOfType<ChoiceButton>())
            if (button->passState() == Stage::StagePassStates::NEXT_STAGE)
                return engine::ui::Inspector::Click(button->label());
        return false;
    }
    // Plays the story level on screen until it completes; false when it does not in time.
    bool PlayToItsEnd() {
        const int before = BucketGameplay::GetPoliceStoryLevelsComplete(0);
        for (int frame = 0; frame < static_cast<int>(LEVEL_SECONDS * 60.0f); ++frame) {
            RunFrames(1);
            if (!DismissPopUp()) (void)PressPass();
            if (BucketGameplay::GetPoliceStoryLevelsComplete(0) > before) return true;
        }
        return false;
    }
};

TEST_F(StoryLevelsBootTest, EveryStoryLevelPlaysFromItsStartScreenToItsCompletion) {
    Boot();
    const auto settings = Zarrow::GetGameSettings();
    ASSERT_NE(settings, nullptr);
    const auto& story = settings->halvornGameSettings.policeStorySettings;
    ASSERT_GT(story.policeStoryEveryXLevels, 0);
    ASSERT_EQ(story.policeStoryLevelOrder.size(), 10U);

    for (std::size_t i = 0; i < story.policeStoryLevelOrder.size(); ++i) {
        const std::string& id = story.policeStoryLevelOrder[i];
        const int level = story.policeStoryEveryXLevels * static_cast<int>(i + 1) - 1;
        ASSERT_TRUE(GoToLevel(level)) << id;
        ASSERT_TRUE(LevelManager::Instance()->isPoliceStoryLevel()) << id;
        // The fade leads to the level's own scene before its start screen shows.
        ASSERT_TRUE(zrtest::RunFramesUntil([&id] {
            const LevelRoot* root = LevelRoot::Instance();
            return root && root->gameObject()->name() == id;
        })) << id;
        // The start screen takes the tap once the fade and the pop-ups have cleared it.
        RunFor(FADE_SECONDS);
        while (DismissPopUp()) RunFor(1.0f);
        ASSERT_TRUE(zrtest::TapTheStartScreen()) << id;
        EXPECT_TRUE(PlayToItsEnd()) << id;
        EXPECT_EQ(ZRCore::Umbrella::GameCore()->ProgressManager()->GetCurrentLevel(), level + 1) << id;
    }
}

}  // namespace
