// The end of a level in the booted game, as a player meets it: the pop-ups of the tools the new
// level unlocks, the level complete screen that pays the level once, the leaderboard, and the next
// level's start.

#include <cstdint>
#include <string_view>

#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/patrol/CarManager.h"
#include "game/screens/levelcomplete/LevelCompleteScreen.h"
#include "kit/Upgrades/UpgradeBank.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/game/boot/BootedGame.h"
#include "tests/support/RunUntil.h"

namespace {

using engine::ui::Inspector;

class LevelCompleteBootTest : public zrtest::BootedGameTest {
protected:
    // Presses the first interactable button whose path ends so; false when there is none.
    static bool Press(std::string_view ending) {
        for (const auto& button : Inspector::Buttons())
            if (button.interactable && button.path.ends_with(ending)) return Inspector::Click(button.path);
        return false;
    }
    [[nodiscard]] static LevelCompleteScreen* LevelComplete() {
        auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        return screen ? screen->gameObject()->GetComponent<LevelCompleteScreen>() : nullptr;
    }
    // Turns down every new tool until the level complete screen shows.
    static bool ReachTheLevelCompleteScreen() {
        return zrtest::RunFramesUntil([] {
            (void)Press("/NoThanksButton");
            return LevelComplete() != nullptr;
        });
    }
};

TEST_F(LevelCompleteBootTest, ACompletedLevelPaysItsCoinsOnceAndTheLeaderboardsContinueLeadsToTheNextLevel) {
    Boot();
    StartLevel();
    const std::int64_t before = ZRGameplay::UpgradeBank::Balance();
    ASSERT_TRUE(GameManager::Instance()->CompleteStage(false));
    ASSERT_TRUE(ReachTheLevelCompleteScreen()) << Inspector::Describe();
    bool collected = false;
    ASSERT_TRUE(zrtest::RunFramesUntil([&collected] {
        return collected = collected || Press("/DoubleTripleParent/VideoEarningsButtons/CollectButton");
    })) << Inspector::Describe();
    bool continued = false;
    ASSERT_TRUE(zrtest::RunFramesUntil([&continued] {
        return continued = continued || Press("LeaderboardScreen(Clone)/TapToContinueButton");
    })) << Inspector::Describe();
    ASSERT_TRUE(zrtest::RunFramesUntil(zrtest::OnStartScreen)) << Inspector::Describe();
    RunFor(5.0f);
    EXPECT_EQ(ZRGameplay::UpgradeBank::Balance() - before, 400) << "level 1 pays 200, doubled, once";
    EXPECT_EQ(ZRCore::Umbrella::GameCoreAccess::CurrentLevel(), 1);

    ASSERT_TRUE(zrtest::TapTheStartScreen());
    EXPECT_TRUE(GameManager::Instance()->GameStarted());
    // The reset reloaded the patrol scene: its own road, not the last level's, lays the traffic.
    RunFor(1.0f);
    EXPECT_NE(CarManager::GetCurrentPlayerCar(), nullptr);
}

}  // namespace
