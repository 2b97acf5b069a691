// The prize box's hold on the cosmetics of its unlock order, in the booted game with the shipped
// catalogue and prize-box settings (gold paint, strobe lights and rims, in that order).

#include <string>

#include <gtest/gtest.h>

#include "game/cosmetics/ProjectPrizeController.h"
#include "game/flow/GameManager.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "platform/engine/Object.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/game/boot/BootedGame.h"

namespace {

using ZRGameplay::ObjectCustomisationManager;

class ProjectPrizeControllerTest : public zrtest::BootedGameTest {
protected:
    [[nodiscard]] static ObjectCustomisationManager& Cosmetics() { return *ObjectCustomisationManager::Instance(); }
    [[nodiscard]] static bool Available(const std::string& id) {
        return ObjectCustomisationManager::IsItemAvailable(Cosmetics().FindItem(id).get());
    }
    [[nodiscard]] static ProjectPrizeController& Controller() {
        return *engine::Object::FindObjectOfType<ProjectPrizeController>();
    }
};

TEST_F(ProjectPrizeControllerTest, TheUnlockOrderIsHeldBackFromTheShopUntilTheBoxAwardsIt) {
    Boot();
    EXPECT_FALSE(Available("paint_gold"));
    EXPECT_FALSE(Available("lights_strobe"));
    EXPECT_FALSE(Available("wheels_rims"));
    EXPECT_TRUE(Available("paint_blue"));
    EXPECT_FALSE(ZRGameplay::PrizeManager::Instance()->AllPrizeItemsUnlocked());

    const auto* next = ZRGameplay::PrizeManager::Instance()->GetNextUnlock();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->clientID, "paint_gold");
    ZRGameplay::PrizeManager::Instance()->UnlockItem(*next);
    EXPECT_TRUE(Available("paint_gold"));
    ASSERT_NE(Cosmetics().TabToUse(), nullptr);
    EXPECT_EQ(Cosmetics().TabToUse()->clientID, "paint");
    EXPECT_TRUE(Cosmetics().ForceTab());

    GameManager::Instance()->PushStartScreen(false);
    RunFrames(2);
    const auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject()->name(), "ObjectCustomisationScreen(Clone)") << "the award sends the player there";
}

// Items the box has awarded and items the player owns stay offered; an id of no item is passed by.
TEST_F(ProjectPrizeControllerTest, OnlyItemsNeitherAwardedNorOwnedAreHeldBack) {
    Boot();
    BucketPrizeBox::SetUnlockedItems({"paint_blue"});
    Controller().SetupLockedItems({"paint_blue", "paint_white", "no_such_item", "paint_black"});
    EXPECT_TRUE(Available("paint_blue"));
    EXPECT_TRUE(Available("paint_white")) << "a default item is owned";
    EXPECT_FALSE(Available("paint_black"));
    EXPECT_EQ(Controller().GetNextUnlock("no_such_item"), nullptr);
}

}  // namespace
