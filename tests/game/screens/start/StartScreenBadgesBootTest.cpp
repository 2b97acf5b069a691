// The start screen's badges and its forced look at the shop's button, and the shop tab's badge, in
// the booted game with the shipped catalogue: the cheapest random unlock costs 300 (lights), paint's
// 400, and the forced look comes 3 levels after the shop was last opened.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game/cosmetics/ObjectCustomisationCategoryUIItem.h"
#include "game/cosmetics/TabNotificationAlert.h"
#include "game/flow/GameManager.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/start/ForceUpgrades.h"
#include "kit/Upgrades/UpgradeBank.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Bank/BaseBank.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/game/boot/BootedGame.h"

namespace {

// One question to IsDue with its answer: the current level, the level at which the shop was last
// opened, and the number of levels that must lie between them.
struct DueCase {
    int level;
    int lastOpened;
    int everyX;
    bool due;
};

class ForceUpgradesDueTest : public testing::TestWithParam<DueCase> {};

TEST_P(ForceUpgradesDueTest, TheLookIsDueEveryXLevelsAfterTheShopWasLastOpened) {
    const DueCase& c = GetParam();
    EXPECT_EQ(ForceUpgrades::IsDue(c.level, c.lastOpened, c.everyX), c.due);
}

// With a gap of 3, level 8 after 5 is due (8 - 5 = 3), level 7 is not (2), and level 9 still is
// (4), so a missed level doesn't lose the look. A gap of 0 is due at once. In the last case 1 -
// (-2147483647) is 2147483648, one more than a 32-bit int holds, so the difference must not be
// taken in int.
INSTANTIATE_TEST_SUITE_P(Levels, ForceUpgradesDueTest,
                         testing::Values(DueCase{8, 5, 3, true}, DueCase{7, 5, 3, false}, DueCase{9, 5, 3, true},
                                         DueCase{0, 0, 0, true}, DueCase{1, -2'147'483'647, 3, true}));

// Works on whichever screen is current, with paths relative to that screen's root.
class StartScreenBadgesBootTest : public zrtest::BootedGameTest {
protected:
    // A fresh start screen at that level with that much more money: the patrol's screen first,
    // since the stack refuses a second start screen.
    static void ShowStartScreen(int level, std::int64_t money) {
        // Level and money are set before the screen is pushed, because it must find them when it
        // sets itself up.
        ZRCore::Umbrella::GameCore()->ProgressManager()->OverrideLevel(level);
        Pay(money);
        GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::PATROLMINIGAMESCREEN);
        RunFrames(2);
        GameManager::Instance()->PushStartScreen(false);
        // The extra frames let the new screen finish its set-up before its parts are looked up.
        RunFrames(3);
    }
    static void Pay(std::int64_t money) {
        // Adds to the balance and doesn't replace it, so later payments in a test pile up on
        // earlier ones. The frames let the badges react.
        ZRGameplay::UpgradeBank::Get()->AddMoney(money, "test", "collect", {});
        RunFrames(2);
    }
    [[nodiscard]] static engine::GameObject* OnScreen(const char* path) {
        const auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        // Null when there is no current screen or no such child, so Shown can answer false where a
        // part is missing.
        engine::Transform* found = screen ? screen->transform()->Find(path) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    [[nodiscard]] static bool Shown(const char* path) {
        const engine::GameObject* object = OnScreen(path);
        // Asks for activeInHierarchy, since a badge that is active itself still can't be seen
        // under an inactive parent.
        return object && object->activeInHierarchy();
    }
};

TEST_F(StartScreenBadgesBootTest, TheShopButtonsBadgesFollowWhatTheMoneyCanBuy) {
    Boot();
    // The 250 stays below the 300 of the cheapest random unlock, so just the ordinary badge shows.
    // Another 100 makes 350, which passes 300 while the same screen stays up.
    ShowStartScreen(1, 250);
    EXPECT_TRUE(Shown("UpgradeButton/Badge"));
    EXPECT_FALSE(Shown("UpgradeButton/RandomUnlockBadge"));
    Pay(100);
    EXPECT_TRUE(Shown("UpgradeButton/RandomUnlockBadge")) << "the lights' random unlock became affordable";
}

TEST_F(StartScreenBadgesBootTest, ThreeLevelsAfterTheShopTheButtonIsLiftedOverTheOverlay) {
    Boot();
    // Must come after Boot, which brings up the game whose save this writes to, and before the
    // start screen reads it. Level 8 is then exactly 3 levels later.
    BucketGameplay::SetLastLevelUpgradesWasOpen(5);
    ShowStartScreen(8, 500);
    EXPECT_TRUE(Shown("ForceUpgrades/Overlay"));
    EXPECT_TRUE(Shown("ForceUpgrades/Hand"));
    const auto* canvas = OnScreen("UpgradeButton")->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // A canvas with its own sorting is what lifts the button over the overlay, while the rest of
    // the screen stays beneath.
    EXPECT_TRUE(canvas->overrideSorting());
    // Showing the look doesn't count as opening the shop, so the stored level is still 5. The
    // argument 0 is the fallback, unlike the 5 expected here.
    EXPECT_EQ(BucketGameplay::GetLastLevelUpgradesWasOpen(0), 5);
    // The tap is delivered but must not start the level, as it would on a start screen without the
    // overlay.
    ASSERT_TRUE(zrtest::TapTheStartScreen());
    EXPECT_FALSE(GameManager::Instance()->GameStarted()) << "the overlay takes every press but the button's";
    ASSERT_TRUE(engine::ui::Inspector::Click("GameplayCanvas/StartScreen(Clone)/UpgradeButton"));
    RunFrames(2);
    EXPECT_EQ(ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen()->gameObject()->name(),
              "ObjectCustomisationScreen(Clone)");
}

TEST_F(StartScreenBadgesBootTest, BeforeItIsDueNothingIsForced) {
    Boot();
    BucketGameplay::SetLastLevelUpgradesWasOpen(5);
    // Level 7 is 2 levels after 5, one short of the gap, and the money is the same as in the test
    // above, so the level alone makes the difference.
    ShowStartScreen(7, 500);
    EXPECT_FALSE(Shown("ForceUpgrades/Overlay"));
    EXPECT_FALSE(Shown("ForceUpgrades/Hand"));
    // The canvas is added when the look is forced, so an ordinary start screen has none on its
    // button.
    EXPECT_EQ(OnScreen("UpgradeButton")->GetComponent<engine::ui::Canvas>(), nullptr);
}

// One hint at a time: the look comes back at the next level at the earliest.
TEST_F(StartScreenBadgesBootTest, WhileTheCityMapHintShowsTheLookIsPutOffToTheNextLevel) {
    // Installed before Boot, so the answer is in place whenever the start screen asks.
    ForceUpgrades::SetCityMapHintQuery([] { return true; });
    Boot();
    BucketGameplay::SetLastLevelUpgradesWasOpen(5);
    ShowStartScreen(8, 500);
    EXPECT_FALSE(Shown("ForceUpgrades/Overlay"));
    // Putting off moves the stored level from 5 to 6: at level 8 the gap is now 2, and at level 9
    // it is 3 again and the look is due.
    EXPECT_EQ(BucketGameplay::GetLastLevelUpgradesWasOpen(0), 6);
    // The query is set through a static function and would outlast this test, so it is taken away
    // again.
    ForceUpgrades::SetCityMapHintQuery(nullptr);
}

TEST_F(StartScreenBadgesBootTest, AShopTabsBadgeTurnsOnWhenMoneyMakesItsRandomUnlockAffordable) {
    Boot();
    // With 350 the lights' unlock at 300 is affordable but paint's at 400 is not. The later 100
    // makes 450 and crosses paint's price, so this tab's badge must change.
    ShowStartScreen(1, 350);
    GameScreenManager::ReplaceWithShop(GameScreenManager::ScreenID::START_SCREEN);
    RunFrames(3);
    engine::GameObject* badge = nullptr;
    // Each tab has its own alert, so the paint tab is picked by the clientID of the category on
    // the same object. Tabs without category data are skipped.
    for (const TabNotificationAlert* alert : engine::Object::FindObjectsOfType<TabNotificationAlert>()) {
        const auto* tab = alert->GetComponent<ZRGameplay::ObjectCustomisationCategoryUIItem>();
        if (tab && tab->categoryData() && tab->categoryData()->clientID == "paint")
            badge = alert->transform()->Find("Badge")->gameObject();
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->activeSelf());
    // The shop stays open while the money arrives, so the badge has to follow the balance and not
    // just be set on opening.
    Pay(100);
    EXPECT_TRUE(badge->activeSelf());
}

}  // namespace
