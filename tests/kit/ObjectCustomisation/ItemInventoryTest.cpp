/*
 * Drives an ItemInventory through its set-up and its changes, and checks both the lists it reports
 * and the lists it leaves in the bucket under the inventory's id. The bucket is the state shared
 * between a test and the inventory: a test seeds it before ConfigureSystem or reads it afterwards.
 * ConfigureSystem runs before any change, since it hands over the id and the default items. A
 * second start is played by constructing another inventory on the same bucket.
 */
#include "kit/ObjectCustomisation/ItemInventory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "tests/kit/ObjectCustomisation/CosmeticsFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZRGameplay::ItemInventory;
using Bucket = BucketGameplaySubmodule;
using Ids = std::vector<std::string>;

constexpr const char* ID = "inv";

class ItemInventoryTest : public zrtest::CosmeticsFixture {
protected:
    // Falls back to an empty list, so a key never written and a key stored empty look the same to
    // a test.
    static std::vector<std::string> Stored(const auto& key) { return Bucket::GetBucket()->Get(key, ID, {}); }
    static void Store(const auto& key, std::vector<std::string> ids) { Bucket::GetBucket()->Set(key, ID, std::move(ids)); }

    ItemInventory m_inventory;
};

TEST_F(ItemInventoryTest, FirstStartOwnsWearsAndSeesTheDefaultsAndStoresThem) {
    m_inventory.ConfigureSystem(Ids{"a", "b"}, ID);

    EXPECT_THAT(m_inventory.GetUnlockedItems(), ElementsAre("a", "b"));
    EXPECT_THAT(m_inventory.GetEquippedItems(), ElementsAre("a", "b"));
    EXPECT_THAT(m_inventory.GetSeenItems(), ElementsAre("a", "b"));
    EXPECT_THAT(Stored(Bucket::UNLOCKED_ITEMS), ElementsAre("a", "b"));
    EXPECT_THAT(Stored(Bucket::EQUIPPED_ITEMS), ElementsAre("a", "b"));
    EXPECT_THAT(Stored(Bucket::SEEN_ITEMS), ElementsAre("a", "b"));
    // Saved to the preferences store, not only to the bucket.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(std::string(Bucket::BUCKET_KEY)));
}

TEST_F(ItemInventoryTest, AnOwnerWithNothingWornWearsTheDefaultsEvenUnowned) {
    // A stored unlocked list makes this an owner already, so the default b is not added to it. The
    // worn list is empty and takes the defaults without asking whether b is owned.
    Store(Bucket::UNLOCKED_ITEMS, {"a"});
    m_inventory.ConfigureSystem(Ids{"b"}, ID);

    EXPECT_THAT(m_inventory.GetUnlockedItems(), ElementsAre("a"));
    EXPECT_THAT(m_inventory.GetEquippedItems(), ElementsAre("b"));
}

TEST_F(ItemInventoryTest, TheLegacyWornItemIsWornOnlyWhenOwnedAndItsKeyGoesEitherWay) {
    struct Case {
        const char* legacy;
        std::vector<std::string> equipped;
    };
    // Both cases own x and a and wear x. Legacy a is owned and joins behind x; legacy z is not
    // owned and leaves x alone.
    for (const Case& c : {Case{"a", {"x", "a"}}, Case{"z", {"x"}}}) {
        SCOPED_TRACE(c.legacy);
        Store(Bucket::UNLOCKED_ITEMS, {"x", "a"});
        Store(Bucket::EQUIPPED_ITEMS, {"x"});
        Bucket::SetCurrentCosmeticItem(ID, c.legacy);
        ItemInventory inventory;
        inventory.ConfigureSystem(Ids{}, ID);
        EXPECT_EQ(inventory.GetEquippedItems(), c.equipped);
        EXPECT_FALSE(Bucket::GetCurrentCosmeticItem(ID, std::nullopt).has_value());
    }
}

TEST_F(ItemInventoryTest, ChangesKeepTheirRules) {
    m_inventory.ConfigureSystem(Ids{}, ID);
    int unlockedEvents = 0;
    // The event is static and so shared by every inventory, which is why the handler checks the id
    // it receives.
    const auto unlocked = ItemInventory::ItemUnlocked().Subscribe([&](const std::string&, const std::string& inventory) {
        EXPECT_EQ(inventory, ID);
        ++unlockedEvents;
    });

    m_inventory.UnlockItem("a");
    m_inventory.UnlockItem("a");
    m_inventory.UnlockItem("");
    EXPECT_EQ(unlockedEvents, 1);

    m_inventory.Equip("locked");
    m_inventory.Equip("a");
    m_inventory.Equip("a");
    EXPECT_THAT(m_inventory.GetEquippedItems(), ElementsAre("a"));

    m_inventory.LockItemWithClientId("a");
    m_inventory.UnEquip("a");  // no longer owned: stays worn
    EXPECT_THAT(m_inventory.GetEquippedItems(), ElementsAre("a"));

    m_inventory.UnlockItem("b");
    m_inventory.SkipItemWithClientID("b");  // owned: nothing recorded
    m_inventory.SkipItemWithClientID("c");
    m_inventory.SkipItemWithClientID("c");
    // b was only unlocked, so unlocking alone marks an item as seen. The two skips add c twice, as
    // skipping does not look for duplicates.
    EXPECT_THAT(m_inventory.GetSeenItems(), ElementsAre("a", "b", "c", "c"));
    EXPECT_THAT(Stored(Bucket::SKIPPED_ITEMS), ElementsAre("c", "c"));

    // Takes out one of the two entries of c, not both.
    m_inventory.RemoveFromSeenItems("c");
    EXPECT_THAT(m_inventory.GetSeenItems(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Stored(Bucket::SEEN_ITEMS), ElementsAre("a", "b", "c", "c"));  // written at the next save

    m_inventory.ClearSkippedItems();
    EXPECT_THAT(Stored(Bucket::SKIPPED_ITEMS), IsEmpty());
}

TEST_F(ItemInventoryTest, ConfiguringAgainReadsTheStoredListsBack) {
    m_inventory.ConfigureSystem(Ids{"a"}, ID);
    m_inventory.UnlockItem("b");
    m_inventory.Equip("b");

    // Shares nothing but the bucket with the first inventory, so b can only arrive through what
    // UnlockItem and Equip stored. The default a is not added a second time.
    ItemInventory again;
    again.ConfigureSystem(Ids{"a"}, ID);
    EXPECT_THAT(again.GetUnlockedItems(), ElementsAre("a", "b"));
    EXPECT_THAT(again.GetEquippedItems(), ElementsAre("a", "b"));
}

}  // namespace
