// The start screen in the booted game, as a player meets it: what it shows, the finger press that
// starts the level, and the forced shop that hands back to it.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/RunUntil.h"

namespace {

using engine::ui::Inspector;

class StartScreenBootTest : public zrtest::OfflineBootTest {
protected:
    void SetUp() override {
        OfflineBootTest::SetUp();
        zrtest::StandInForMissingScreens();
    }
    void BootToStartScreen() {
        engine::SceneManager::LoadScene(BootScene::NAME);
        ASSERT_TRUE(zrtest::RunFramesUntil([] {
            zrtest::AcceptTermsOfUse();
            return zrtest::LoadingCompleted() && zrtest::OnStartScreen();
        }));
        RunFrames(2);  // the screen sets itself up a frame after its start
    }

    [[nodiscard]] static std::string CurrentScreen() {
        const auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        return screen ? screen->gameObject()->name() : std::string();
    }
    [[nodiscard]] static bool TextVisible(std::string_view text) {
        for (const auto& visible : Inspector::VisibleTexts())
            if (visible.text == text) return true;
        return false;
    }
    // The path of the shown button whose path ends so; empty when none is shown.
    [[nodiscard]] static std::string ButtonPath(std::string_view ending) {
        for (const auto& button : Inspector::Buttons())
            if (button.path.ends_with(ending)) return button.path;
        return {};
    }
};

TEST_F(StartScreenBootTest, TheGameBootsIntoTheStartScreenWhosePressStartsTheLevel) {
    BootToStartScreen();
    EXPECT_TRUE(TextVisible("Tap to start")) << Inspector::Describe();
    EXPECT_EQ(ButtonPath("/UpgradeButton"), "") << "the first level offers no shop";
    ASSERT_FALSE(GameManager::Instance()->GameStarted());

    ASSERT_TRUE(zrtest::TapTheStartScreen());

    EXPECT_TRUE(GameManager::Instance()->GameStarted());
    EXPECT_NE(CurrentScreen(), "StartScreen(Clone)");
}

TEST_F(StartScreenBootTest, AForcedShopReturnsToTheStartScreen) {
    BootToStartScreen();
    GameManager::Instance()->ForceIntoShop();
    GameManager::Instance()->PushStartScreen(false);
    RunFrames(2);
    ASSERT_EQ(CurrentScreen(), "ObjectCustomisationScreen(Clone)");

    const std::string back = ButtonPath("/BackButton");
    ASSERT_FALSE(back.empty()) << Inspector::Describe();
    ASSERT_TRUE(Inspector::Click(back));
    RunFrames(1);

    EXPECT_EQ(CurrentScreen(), "StartScreen(Clone)");
    EXPECT_FALSE(GameManager::Instance()->GameStarted());
}

}  // namespace
