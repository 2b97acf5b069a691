// The helicopter chase of a VIP level on the booted game with the shipped content: the helicopter
// flies in at the play tap, and its offer either starts the chase, which plays through its screen
// to the road block, the catch and the level's completion, or is turned down, after which the
// level goes on as a normal patrol.

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/cameras/CameraManager.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "sdk/settings/VornaGameSettings.h"
#include "tests/game/boot/BootedGame.h"
#include "tests/support/RunUntil.h"

namespace {

// Frames within which the next step of the chase comes: its timelines and the crosshair take
// seconds, not minutes.
constexpr int STEP_FRAMES = 60 * 20;

// Whether the button's path ends with the object name.
bool EndsWithName(std::string_view path, std::string_view name) {
    return path.ends_with(name) && path.size() > name.size() && path[path.size() - name.size() - 1] == '/';
}

class HelicopterBootTest : public zrtest::BootedGameTest {
protected:
    // Boots, makes the first level a VIP level with the offer as configured and plays it.
    void StartVIPLevel(bool free) {
        Boot();
        auto& vip = Zarrow::GetGameSettings()->halvornGameSettings.vipSettings;
        vip.swapForFree = free;
        vip.swapForRV = false;
        LevelManager::Instance()->SetIsVIPLevel(true);
        StartLevel();
    }
    // Presses the pressable button whose path ends with the name, once it comes.
    [[nodiscard]] static bool PressWhenOffered(std::string_view name) {
        const auto pressable = [name]() -> std::string {
            for (const auto& button : engine::ui::Inspector::Buttons())
                if (button.interactable && EndsWithName(button.path, name)) return button.path;
            return {};
        };
        if (!zrtest::RunFramesUntil([&pressable] { return !pressable().empty(); }, STEP_FRAMES)) return false;
        return engine::ui::Inspector::Click(pressable());
    }
    [[nodiscard]] static bool Shown(std::string_view name) {
        const auto buttons = engine::ui::Inspector::Buttons();
        return std::ranges::any_of(buttons, [name](const auto& button) { return EndsWithName(button.path, name); });
    }
    [[nodiscard]] static std::string CurrentScreen() {
        const auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        return screen ? screen->gameObject()->name() : std::string();
    }
};

TEST_F(HelicopterBootTest, AnAcceptedOfferPlaysTheChaseThroughItsScreenToTheLevelsCompletion) {
    StartVIPLevel(true);
    const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
    ASSERT_TRUE(PressWhenOffered("VIPButton"));
    ASSERT_TRUE(zrtest::RunFramesUntil([] { return LevelManager::Instance()->IsRegistered(MinigameType::VIP); }));
    RunFrames(2);
    EXPECT_EQ(CurrentScreen(), "PoliceChaseScreen(Clone)");
    EXPECT_FALSE(LevelManager::Instance()->IsRegistered(MinigameType::PATROL)) << "every other scene is cleaned up";

    ASSERT_TRUE(PressWhenOffered("RoadBlockButton")) << "the crosshair fills on the chased car";
    ASSERT_TRUE(PressWhenOffered("ContinueButton")) << "the end timeline reports the catch";
    EXPECT_EQ(ZRCore::Umbrella::GameCoreAccess::CurrentLevel(), level + 1) << "the continue completes the level";
}

TEST_F(HelicopterBootTest, ARefusedOfferLetsTheHelicopterGoAndTheLevelGoOnAsAPatrol) {
    StartVIPLevel(false);
    ASSERT_TRUE(PressWhenOffered("NoThanksButton"));
    EXPECT_FALSE(LevelManager::Instance()->IsVIPLevel());
    EXPECT_TRUE(GameManager::Instance()->CanUserInteract());
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCamera(),
              CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::CAR_PATROL));
    RunFor(5.0f);
    EXPECT_FALSE(Shown("VIPButton")) << "the offer is gone";
    EXPECT_TRUE(LevelManager::Instance()->IsRegistered(MinigameType::PATROL));
    EXPECT_EQ(CurrentScreen(), "PatrolGameScreen(Clone)");
}

}  // namespace
