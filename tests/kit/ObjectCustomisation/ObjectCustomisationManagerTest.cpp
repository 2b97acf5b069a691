/*
 * Runs the cosmetics manager on a small catalogue of two categories and checks what is owned,
 * worn, priced, affordable and offered as a reward. The fixture builds the catalogue first and
 * StartManager follows, because the defaults are already owned and worn when it returns; extra
 * items to be offered, legacy lists and backend settings are likewise in place before that call.
 * Changes go in through the manager, and results are read from its queries, the static events, the
 * bucket and the analytics log. The second fixture lays backend settings over the same catalogue,
 * to show when they replace the local data and when they do not.
 */
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/ObjectCustomisationSettings.h"
#include "tests/kit/ObjectCustomisation/CosmeticsFixture.h"
#include "tests/support/PublishedVornaGameSettings.h"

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
        // The arguments are the id, whether several items can be worn at once, and the random
        // unlock prices in the order they are charged.
        m_paint = AddCategory("paint", false, {100, 200, 400});
        m_lights = AddCategory("lights", true, {50});
        // The order of these calls fixes the positions in m_items, and the progress reward test
        // takes black as m_items[2]. An item inserted before black would shift it.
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
    // Wearing black first clears white, the other paint, and then appends, so black stands behind
    // roof.
    EXPECT_THAT(Equipped(), ElementsAre("roof", "black"));
    EXPECT_THAT(purchased, ElementsAre("black"));
    EXPECT_EQ(Balance(), 500);  // the caller pays
    const auto events = m_analytics->Named("shop_cosmetic");
    ASSERT_EQ(events.size(), 1U);
    const auto& event = events.front();
    // The slots hold the category id, the item id, the price, the balance and the level. The
    // numbers 300, 500 and 7 all differ, so two swapped slots would fail.
    EXPECT_EQ(AnalyticsEventLog::Text(event, "generic_string_0"), "paint");
    EXPECT_EQ(AnalyticsEventLog::Text(event, "generic_string_1"), "black");
    EXPECT_EQ(AnalyticsEventLog::Int(event, "generic_int_0"), 300);
    EXPECT_EQ(AnalyticsEventLog::Int(event, "generic_int_1"), 500);
    EXPECT_EQ(AnalyticsEventLog::Int(event, "generic_int_2"), 7);
    EXPECT_EQ(AnalyticsEventLog::Int(event, "generic_int_3"), 0);
    const auto* rewardVideo = event.Find("generic_bool_0");
    const auto* random = event.Find("generic_bool_1");
    // Stops the test on a missing parameter, before the pointers are dereferenced below.
    ASSERT_TRUE(rewardVideo && random);
    EXPECT_EQ(*rewardVideo->As<bool>(), false);
    EXPECT_EQ(*random->As<bool>(), false);
}

TEST_F(ObjectCustomisationManagerTest, ARewardVideoItemIsAffordableOnlyWhenVideosCount) {
    Manager& manager = StartManager();
    SetBalance(0);
    // Spot has no price set, yet an empty balance does not buy it once videos are left out: the
    // flag alone decides between these two answers.
    EXPECT_TRUE(manager.CanAfford("spot", true));
    EXPECT_FALSE(manager.CanAfford("spot", false));
    manager.UnlockCustomisation(*manager.FindItem("spot"), true);
    EXPECT_TRUE(manager.HasUnlocked("spot"));
    // Lights let several items be worn, so spot joins roof, and white stays because it belongs to
    // another category.
    EXPECT_THAT(Equipped(), ElementsAre("white", "roof", "spot"));
}

TEST_F(ObjectCustomisationManagerTest, EquipRulesFollowTheCategory) {
    Manager& manager = StartManager();
    // False unlocks without wearing, so the equips below still start from white and roof.
    for (const char* id : {"blue", "black", "grille"}) manager.UnlockCustomisationWithClientID(id, false);
    std::vector<std::string> announced;
    const auto subscription = ObjectCustomisationEvents::ItemEquipped().Subscribe(
        [&](ObjectCustomisationEvents::Item item) { announced.push_back(item->clientID); });

    manager.EquipCustomisation(*manager.FindItem("blue"));
    // Only blue's own category is cleared: white goes, roof stays, and blue is appended at the
    // end.
    EXPECT_THAT(Equipped(), ElementsAre("roof", "blue"));
    manager.EquipCustomisation(*manager.FindItem("blue"));  // pressed again: kept
    EXPECT_THAT(Equipped(), ElementsAre("roof", "blue"));

    manager.ToggleEquipped(*manager.FindItem("grille"));
    EXPECT_THAT(Equipped(), ElementsAre("roof", "blue", "grille"));
    manager.ToggleEquipped(*manager.FindItem("roof"));  // several worn: toggled off
    EXPECT_THAT(Equipped(), ElementsAre("blue", "grille"));

    // A locked item is not worn, but its category is cleared and the equip still announced.
    manager.EquipCustomisation(*manager.FindItem("gold"));
    // Blue is cleared from paint before gold is turned down as not owned, so no paint is worn at
    // all, while grille in the other category stays.
    EXPECT_THAT(Equipped(), ElementsAre("grille"));
    // One entry for each call, in call order. The repeated blue, the roof that was taken off and
    // the locked gold count too, so a listener cannot take the event as proof that the item is now
    // worn.
    EXPECT_THAT(announced, ElementsAre("blue", "blue", "grille", "roof", "gold"));
}

TEST_F(ObjectCustomisationManagerTest, EquipAsSingleCategoryLeavesExactlyTheItemWorn) {
    // With true the clearing spans all categories: grille removes white from paint, and also roof,
    // although lights let several be worn.
    Manager& manager = StartManager(true);
    manager.UnlockCustomisationWithClientID("grille", true);
    EXPECT_THAT(Equipped(), ElementsAre("grille"));
}

TEST_F(ObjectCustomisationManagerTest, InvalidIdsAreLoggedAndChangeNothing) {
    Manager& manager = StartManager();
    manager.UnlockCustomisationWithClientID("nothing", true);
    manager.SkipCustomisationWithClientID("");
    // The logged text puts the id in front of two spaces, so the empty id gives a message that
    // begins with them.
    EXPECT_TRUE(m_log.Contains("nothing  is not a valid unlock id"));
    EXPECT_TRUE(m_log.Contains("  is not a valid client id to skip"));
    EXPECT_FALSE(manager.HasUnlocked("nothing"));
    // An unknown id is priced at BACK_UP_COST instead of failing. The balances below pin that cost
    // to 500: 499 is one short and 500 is just enough.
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
        // The price is read before the index moves, so the four passes see positions 0, 1, 2 and 3
        // of a list of three prices. The last one runs past the end and stays at 400.
        paint.push_back(*Manager::GetRandomUnlockPrice(*m_paint));
        Bucket::IncrementAndSetObjectCustomisationRandomUnlockIndex("paint", 1);
    }
    EXPECT_THAT(paint, ElementsAre(100, 200, 400, 400));
    EXPECT_EQ(Manager::GetRandomUnlockPrice(*m_lights), 50);  // counted per category
    // A category without prices has no last price to stay at and gives nullopt, so a result must
    // be tested before it is dereferenced; paint above is known to have prices.
    EXPECT_EQ(Manager::GetRandomUnlockPrice(*AddCategory("none")), std::nullopt);
}

TEST_F(ObjectCustomisationManagerTest, ARandomUnlockIsAffordableWhileALockedRandomItemRemains) {
    Manager& manager = StartManager();
    // No random unlock has been counted yet, so paint asks its first price, 100, and 99 is one
    // short.
    SetBalance(99);
    EXPECT_FALSE(manager.CanAffordRandomUnlock(*m_paint));
    SetBalance(100);
    EXPECT_TRUE(manager.CanAffordRandomUnlock(*m_paint));
    // Gold is the only random unlock in paint. Once it is owned there is nothing left to win, and
    // the same balance of 100 no longer helps.
    manager.UnlockCustomisationWithClientID("gold", false);
    EXPECT_FALSE(manager.CanAffordRandomUnlock(*m_paint));
    EXPECT_TRUE(manager.CanAffordAnyRandomUnlock());  // the lights' strobe, at 50
}

TEST_F(ObjectCustomisationManagerTest, TheMostExpensiveAffordableItemKeepsTheFirstOfEqualPrices) {
    // Grey is added last but belongs to paint, and it is still met before grille: the search goes
    // category by category, not in the order of the AddItem calls.
    AddItem("grey", m_paint, {.price = 200});
    Manager& manager = StartManager();
    // At 250 black is out of reach at 300, and blue at 100 loses to the two items at 200.
    SetBalance(250);
    EXPECT_EQ(manager.FindMostExpensiveAffordableItem()->clientID, "grey");  // grille costs 200 too, later
    SetBalance(50);
    EXPECT_EQ(manager.FindMostExpensiveAffordableItem()->clientID, "gold");  // a price of 0 qualifies
}

TEST_F(ObjectCustomisationManagerTest, UnavailableItemsAreKeptPerCategory) {
    Manager& manager = StartManager();
    const auto blue = manager.FindItem("blue");
    Manager::SetItemAsAvailable(blue.get(), false);
    // The repeat must not store the id twice; the list checked below holds blue once.
    Manager::SetItemAsAvailable(blue.get(), false);
    EXPECT_FALSE(Manager::IsItemAvailable(blue.get()));
    EXPECT_THAT(BucketObjectCustomisation::GetUnavailableItems("paint", {}), ElementsAre("blue"));
    Manager::SetItemAsAvailable(blue.get(), true);
    EXPECT_TRUE(Manager::IsItemAvailable(blue.get()));
    // A null item is answered as unavailable and not dereferenced.
    EXPECT_FALSE(Manager::IsItemAvailable(nullptr));
}

TEST_F(ObjectCustomisationManagerTest, LegacyListsMoveInOnceAndTheirKeysGo) {
    // The legacy lists are kept per category, unlike the single inventory they move into, and must
    // be in the bucket before the start that moves them.
    Bucket::SetObjectCustomisationItemsUnlocked("lights", {"grille", "spot"});
    Bucket::SetObjectCustomisationItemsEquipped("lights", {"grille"});
    StartManager();
    EXPECT_TRUE(Manager::Instance()->HasUnlocked("spot"));
    EXPECT_THAT(Equipped(), ElementsAre("white", "roof", "grille"));
    // DeleteKey tells whether there was a key to delete, so false shows that the move had already
    // removed it.
    EXPECT_FALSE(Bucket::GetBucket()->DeleteKey(Bucket::OBJECT_CUSTOMISATION_ITEMS_UNLOCKED, "lights"));

    // The next set-up finds nothing to move: the multi-equip grille is not toggled off again.
    ZRGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_THAT(Equipped(), ElementsAre("white", "roof", "grille"));
}

TEST_F(ObjectCustomisationManagerTest, ProgressRewardsAreOfferedInOrderSkippedOnesLastAndFoundThoughNotSold) {
    // Badge has a category but never goes through AddItem, so the manager can only know it from
    // the reward list.
    const Item badge = std::make_shared<ZRGameplay::ObjectCustomisationItemData>();
    badge->clientID = "badge";
    badge->SetCategory(m_lights);
    // The callback receives the manager during StartManager and sets the reward list there: black
    // first, then badge.
    Manager& manager = StartManager(false, [&](Manager& m) { m.SetProgressRewardList({m_items[2], badge}); });
    ASSERT_EQ(manager.FindItem("badge"), badge) << "a progress reward outside the shop's items is still found";
    EXPECT_TRUE(manager.IsProgressReward(*badge));
    EXPECT_FALSE(manager.IsProgressReward(*manager.FindItem("blue")));

    // Nothing is owned or skipped yet, so the list order decides.
    EXPECT_EQ(manager.GetNextProgressRewardUnlock(), m_items[2].get());  // black
    // Skipping puts black behind badge but keeps it among the rewards, so it is offered again once
    // badge is owned.
    manager.SkipItemWithClientId("black");
    EXPECT_TRUE(manager.IsProgressRewardSkipped(*m_items[2]));
    EXPECT_EQ(manager.GetNextProgressRewardUnlock(), badge.get());
    manager.UnlockItemWithClientId("badge", false);
    EXPECT_EQ(manager.GetNextProgressRewardUnlock(), m_items[2].get()) << "the skipped one comes back last";
    EXPECT_FALSE(manager.HasUnlockedAllProgressRewardItems());
    manager.UnlockItemWithClientId("black", false);
    EXPECT_TRUE(manager.HasUnlockedAllProgressRewardItems());
    // With both rewards owned there is no next one, and the answer is a null pointer that a caller
    // has to expect.
    EXPECT_EQ(manager.GetNextProgressRewardUnlock(), nullptr);
    EXPECT_TRUE(m_analytics->Named("shop_cosmetic").empty()) << "a reward is no purchase";
}

// One item of a category worn alone; in a multi-equip category 0 to one less than its item count,
// all different; every pick from its own category.
TEST_F(ObjectCustomisationManagerTest, RandomItemsPickOneOfASingleCategoryAndFewerThanAllOfAMultiOne) {
    Manager& manager = StartManager();
    // Collects the sizes drawn for lights over 200 rounds. If the four sizes are equally likely, a
    // given one is missed every time with a chance of 0.75 to the power of 200, about 1e-25.
    std::set<std::size_t> lightCounts;
    for (int draw = 0; draw < 200; ++draw) {
        for (const auto& [category, items] : manager.GetRandomItems()) {
            // A set drops repeats, so its size equals the list's only when no item was drawn
            // twice.
            std::set<std::string> distinct;
            for (const Item& item : items) {
                EXPECT_EQ(item->Category(), category);
                distinct.insert(item->clientID);
            }
            EXPECT_EQ(distinct.size(), items.size());
            if (category == m_paint) {
                EXPECT_EQ(items.size(), 1U);
            }
            if (category == m_lights) lightCounts.insert(items.size());
        }
    }
    // Lights hold four items, so the sizes run from 0 to 3. Only roof is owned here, so a pick of
    // three shows that items still locked can be drawn too.
    EXPECT_EQ(lightCounts, (std::set<std::size_t>{0, 1, 2, 3}));
}

// Without local data the backend's settings make the catalogue on offer, at start and again after
// every settings update.
class ObjectCustomisationBackendTest : public ObjectCustomisationManagerTest {
protected:
    using CategoryRecord = ZRVorna::ObjectCustomisationServerCategoryData;
    using ItemRecord = ZRVorna::ObjectCustomisationItemServerData;

    void SetUp() override {
        ObjectCustomisationManagerTest::SetUp();
        // Constructed only once the base fixture is set up, and before the next lines, which write
        // into these settings through Backend().
        m_settings.emplace();
        // Lights first, with the blue paint moved in; a category and an item that match nothing.
        ZRVorna::ObjectCustomisationSettings& backend = Backend();
        // Resets the settings first, so that only the records below take part.
        backend = ZRVorna::ObjectCustomisationSettings();
        backend.categoryData = {
            Record("lights", {10, 20}, {ItemOf("grille", 250), ItemOf("blue", 120), ItemOf("nothing", 1)}),
            Record("paint", {70}, {ItemOf("white", 0, true), ItemOf("black", 350, false, true)}),
            Record("hats", {}, {ItemOf("gold", 5)})};
        // Gold is known locally but its record sits under hats, which is not; it still has to
        // count as a reward. The id missing matches no item at all.
        backend.progressRewardList = {"gold", "missing"};
    }

    // Hands out a reference to the published settings themselves, so a test's edits are what the
    // next settings event applies.
    [[nodiscard]] static ZRVorna::ObjectCustomisationSettings& Backend() {
        return zrtest::PublishedVornaGameSettings::Settings().objectCustomisationSettings;
    }
    static CategoryRecord Record(const std::string& clientID, std::vector<int> prices, std::vector<ItemRecord> items) {
        CategoryRecord record;
        record.clientID = clientID;
        record.randomUnlockPrices = std::move(prices);
        record.itemData = std::move(items);
        return record;
    }
    static ItemRecord ItemOf(const std::string& clientID, int price, bool isDefault = false,
                             bool isRewardVideo = false) {
        ItemRecord record;
        record.clientID = clientID;
        record.price = price;
        record.isDefault = isDefault;
        record.isRewardVideo = isRewardVideo;
        return record;
    }
    Manager& StartWithBackend() {
        // Local data is switched off inside the start callback, so that the backend already shapes
        // the catalogue at the start and not only at a later update.
        return StartManager(false, [](Manager& m) { m.SetUseLocalData(false); });
    }
    // Goes through Manager::Instance(), so a manager must have been started before.
    [[nodiscard]] static std::vector<std::string> Offered(const Category& category) {
        std::vector<std::string> ids;
        for (const Item& item : Manager::Instance()->GetDataForCategory(category.get())) ids.push_back(item->clientID);
        return ids;
    }

    std::optional<zrtest::PublishedVornaGameSettings> m_settings;
};

TEST_F(ObjectCustomisationBackendTest, TheBackendOrdersPricesAndMovesTheItemsOnOfferAtStart) {
    Manager& manager = StartWithBackend();
    // The categories follow the order of the backend's records and not the order in which they
    // were added; hats is left out.
    EXPECT_EQ(manager.Categories(), (std::vector<Category>{m_lights, m_paint}));
    // Roof, spot and strobe are absent because no record names them, and the id nothing is skipped
    // without disturbing its neighbours.
    EXPECT_THAT(Offered(m_lights), ElementsAre("grille", "blue"));
    EXPECT_THAT(Offered(m_paint), ElementsAre("white", "black"));
    EXPECT_EQ(manager.FindItem("blue")->Category(), m_lights) << "moved in the equip rule too";
    EXPECT_EQ(manager.GetPrice("blue"), 120);
    EXPECT_TRUE(manager.IsVideoReward("black"));
    EXPECT_EQ(m_lights->randomUnlockPrices, (std::vector<std::int32_t>{10, 20}));
    EXPECT_NE(manager.FindItem("roof"), nullptr) << "no longer offered, still known";
    EXPECT_THAT(Equipped(), ElementsAre("white")) << "only the backend's defaults are worn at first";
    EXPECT_TRUE(manager.IsProgressReward(*manager.FindItem("gold")));
    EXPECT_TRUE(m_log.Contains("hats doesn't match any local category"));
    EXPECT_TRUE(m_log.Contains("nothing doesn't match any local item"));
}

TEST_F(ObjectCustomisationBackendTest, ASettingsUpdateAppliesTheBackendAgain) {
    Manager& manager = StartWithBackend();
    // The first item of the first record is grille. The edit reaches the manager through the event
    // sent below, with no new start.
    Backend().categoryData[0].itemData[0].price = 999;
    Backend().progressRewardList.clear();
    ZRGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_EQ(manager.GetPrice("grille"), 999);
    EXPECT_FALSE(manager.IsProgressReward(*manager.FindItem("gold")));
}

TEST_F(ObjectCustomisationBackendTest, WithLocalDataTheBackendChangesNothing) {
    // The backend settings are published here as well; only the local data flag differs from the
    // tests above. Grille therefore keeps 200 against the backend's 250, and blue stays in paint.
    Manager& manager = StartManager();
    ZRGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_EQ(manager.Categories(), m_categories);
    EXPECT_EQ(manager.GetPrice("grille"), 200);
    EXPECT_EQ(manager.FindItem("blue")->Category(), m_paint);
    EXPECT_THAT(Equipped(), ElementsAre("white", "roof"));
}

}  // namespace
