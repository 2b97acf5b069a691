#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "tests/kit/ObjectCustomisation/CosmeticsFixture.h"

namespace {

using ::testing::ElementsAre;
using zrtest::AnalyticsEventLog;
using ZRGameplay::ObjectCustomisationEvents;
using Bucket = BucketGameplaySubmodule;

// Paint (one worn at a time): white (default), blue 100, black 300, gold (random unlock).
// Lights (several worn): roof (default), grille 200, spot (reward video), strobe (random unlock).
class ObjectCustomisationManagerTest : public zrtest::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        m_paint = AddCategory("paint", false, {100, 200, 400});
        m_lights = AddCategory("lights", true, {50});
        AddItem("white", m_paint, {.isDefault = true});
        AddItem("blue", m_paint, {.price = 100});
        AddItem("black", m_paint, {.price = 300});
        AddItem("gold", m_paint, {.isRandomUnlock = true});
        AddItem("roof", m_lights, {.isDefault = true});
        AddItem("grille", m_lights, {.price = 200});
        AddItem("spot", m_lights, {.isRewardVideo = true});
        AddItem("strobe", m_lights, {.isRandomUnlock = true});
    }

    Category m_paint;
    Category m_lights;
};

TEST_F(ObjectCustomisationManagerTest, DefaultItemsAreOwnedAndWornFromTheFirstStart) {
    Manager& manager = StartManager();
    EXPECT_TRUE(manager.HasUnlocked("white"));
    EXPECT_TRUE(manager.HasUnlocked("roof"));
    EXPECT_FALSE(manager.HasUnlocked("blue"));
    EXPECT_THAT(Equipped(), ElementsAre("white", "roof"));
    EXPECT_THAT(Bucket::GetUnlockedItems(Manager::OBJECT_CUSTOMISATION_INVENTORY_ID, {}), ElementsAre("white", "roof"));
}

TEST_F(ObjectCustomisationManagerTest, APurchaseUnlocksWearsAnnouncesAndRecordsTheShopEvent) {
    Manager& manager = StartManager();
    m_progress->OverrideLevel(7);
    SetBalance(500);
    std::vector<std::string> purchased;
    const auto subscription = ObjectCustomisationEvents::ItemPurchased().Subscribe(
        [&](ObjectCustomisationEvents::Item item) { purchased.push_back(item->clientID); });

    manager.PurchaseCustomisation(*manager.FindItem("black"), true);

    EXPECT_TRUE(manager.HasUnlocked("black"));
    EXPECT_THAT(Equipped(), ElementsAre("roof", "black"));
    EXPECT_THAT(purchased, ElementsAre("black"));
    EXPECT_EQ(Balance(), 500);  // the caller pays
    const auto events = m_analytics->Named("shop_cosmetic");
    ASSERT_EQ(events.size(), 1U);
    const auto& event = events.front();
    EXPECT_EQ(AnalyticsEventLog::Text(event, "generic_string_0"), "paint");
    EXPECT_EQ(AnalyticsEventLog::Text(event, "generic_string_1"), "black");
    EXPECT_EQ(AnalyticsEventLog::Int(event, "generic_int_0"), 300);
    EXPECT_EQ(AnalyticsEventLog::Int(event, "generic_int_1"), 500);
    EXPECT_EQ(AnalyticsEventLog::Int(event, "generic_int_2"), 7);
    EXPECT_EQ(AnalyticsEventLog::Int(event, "generic_int_3"), 0);
    const auto* rewardVideo = event.Find("generic_bool_0");
    const auto* random = event.Find("generic_bool_1");
    ASSERT_TRUE(rewardVideo && random);
    EXPECT_EQ(*rewardVideo->As<bool>(), false);
    EXPECT_EQ(*random->As<bool>(), false);
}

TEST_F(ObjectCustomisationManagerTest, ARewardVideoItemIsAffordableOnlyWhenVideosCount) {
    Manager& manager = StartManager();
    SetBalance(0);
    EXPECT_TRUE(manager.CanAfford("spot", true));
    EXPECT_FALSE(manager.CanAfford("spot", false));
    manager.UnlockCustomisation(*manager.FindItem("spot"), true);
    EXPECT_TRUE(manager.HasUnlocked("spot"));
    EXPECT_THAT(Equipped(), ElementsAre("white", "roof", "spot"));
}

TEST_F(ObjectCustomisationManagerTest, EquipRulesFollowTheCategory) {
    Manager& manager = StartManager();
    for (const char* id : {"blue", "black", "grille"}) manager.UnlockCustomisationWithClientID(id, false);
    std::vector<std::string> announced;
    const auto subscription = ObjectCustomisationEvents::ItemEquipped().Subscribe(
        [&](ObjectCustomisationEvents::Item item) { announced.push_back(item->clientID); });

    manager.EquipCustomisation(*manager.FindItem("blue"));
    EXPECT_THAT(Equipped(), ElementsAre("roof", "blue"));
    manager.EquipCustomisation(*manager.FindItem("blue"));  // pressed again: kept
    EXPECT_THAT(Equipped(), ElementsAre("roof", "blue"));

    manager.ToggleEquipped(*manager.FindItem("grille"));
    EXPECT_THAT(Equipped(), ElementsAre("roof", "blue", "grille"));
    manager.ToggleEquipped(*manager.FindItem("roof"));  // several worn: toggled off
    EXPECT_THAT(Equipped(), ElementsAre("blue", "grille"));

    // A locked item is not worn, but its category is cleared and the equip still announced.
    manager.EquipCustomisation(*manager.FindItem("gold"));
    EXPECT_THAT(Equipped(), ElementsAre("grille"));
    EXPECT_THAT(announced, ElementsAre("blue", "blue", "grille", "roof", "gold"));
}

TEST_F(ObjectCustomisationManagerTest, EquipAsSingleCategoryLeavesExactlyTheItemWorn) {
    Manager& manager = StartManager(true);
    manager.UnlockCustomisationWithClientID("grille", true);
    EXPECT_THAT(Equipped(), ElementsAre("grille"));
}

TEST_F(ObjectCustomisationManagerTest, InvalidIdsAreLoggedAndChangeNothing) {
    Manager& manager = StartManager();
    manager.UnlockCustomisationWithClientID("nothing", true);
    manager.SkipCustomisationWithClientID("");
    EXPECT_TRUE(m_log.Contains("nothing  is not a valid unlock id"));
    EXPECT_TRUE(m_log.Contains("  is not a valid client id to skip"));
    EXPECT_FALSE(manager.HasUnlocked("nothing"));
    EXPECT_EQ(manager.GetPrice("nothing"), Manager::BACK_UP_COST);
    SetBalance(499);
    EXPECT_FALSE(manager.CanAfford("nothing", false));
    SetBalance(500);
    EXPECT_TRUE(manager.CanAfford("nothing", false));
}

TEST_F(ObjectCustomisationManagerTest, RandomUnlockPricesClimbAlongTheListPerCategoryAndStayAtTheLast) {
    StartManager();
    std::vector<std::int32_t> paint;
    for (int unlock = 0; unlock < 4; ++unlock) {
        paint.push_back(*Manager::GetRandomUnlockPrice(*m_paint));
        Bucket::IncrementAndSetObjectCustomisationRandomUnlockIndex("paint", 1);
    }
    EXPECT_THAT(paint, ElementsAre(100, 200, 400, 400));
    EXPECT_EQ(Manager::GetRandomUnlockPrice(*m_lights), 50);  // counted per category
    EXPECT_EQ(Manager::GetRandomUnlockPrice(*AddCategory("none")), std::nullopt);
}

TEST_F(ObjectCustomisationManagerTest, ARandomUnlockIsAffordableWhileALockedRandomItemRemains) {
    Manager& manager = StartManager();
    SetBalance(99);
    EXPECT_FALSE(manager.CanAffordRandomUnlock(*m_paint));
    SetBalance(100);
    EXPECT_TRUE(manager.CanAffordRandomUnlock(*m_paint));
    manager.UnlockCustomisationWithClientID("gold", false);
    EXPECT_FALSE(manager.CanAffordRandomUnlock(*m_paint));
    EXPECT_TRUE(manager.CanAffordAnyRandomUnlock());  // the lights' strobe, at 50
}

TEST_F(ObjectCustomisationManagerTest, TheMostExpensiveAffordableItemKeepsTheFirstOfEqualPrices) {
    AddItem("grey", m_paint, {.price = 200});
    Manager& manager = StartManager();
    SetBalance(250);
    EXPECT_EQ(manager.FindMostExpensiveAffordableItem()->clientID, "grey");  // grille costs 200 too, later
    SetBalance(50);
    EXPECT_EQ(manager.FindMostExpensiveAffordableItem()->clientID, "gold");  // a price of 0 qualifies
}

TEST_F(ObjectCustomisationManagerTest, UnavailableItemsAreKeptPerCategory) {
    Manager& manager = StartManager();
    const auto blue = manager.FindItem("blue");
    Manager::SetItemAsAvailable(blue.get(), false);
    Manager::SetItemAsAvailable(blue.get(), false);
    EXPECT_FALSE(Manager::IsItemAvailable(blue.get()));
    EXPECT_THAT(BucketObjectCustomisation::GetUnavailableItems("paint", {}), ElementsAre("blue"));
    Manager::SetItemAsAvailable(blue.get(), true);
    EXPECT_TRUE(Manager::IsItemAvailable(blue.get()));
    EXPECT_FALSE(Manager::IsItemAvailable(nullptr));
}

TEST_F(ObjectCustomisationManagerTest, LegacyListsMoveInOnceAndTheirKeysGo) {
    Bucket::SetObjectCustomisationItemsUnlocked("lights", {"grille", "spot"});
    Bucket::SetObjectCustomisationItemsEquipped("lights", {"grille"});
    StartManager();
    EXPECT_TRUE(Manager::Instance()->HasUnlocked("spot"));
    EXPECT_THAT(Equipped(), ElementsAre("white", "roof", "grille"));
    EXPECT_FALSE(Bucket::GetBucket()->DeleteKey(Bucket::OBJECT_CUSTOMISATION_ITEMS_UNLOCKED, "lights"));

    // The next set-up finds nothing to move: the multi-equip grille is not toggled off again.
    ZRGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_THAT(Equipped(), ElementsAre("white", "roof", "grille"));
}

}  // namespace
