/*
 * Checks the ledger that stores money and item changes as numbered JSON records in the
 * preferences. A transaction either joins the last record or takes the next index, and a balance
 * is the sum of the records. One stored counter holds the next free index and another the last
 * index sent; at load the two bound the records that are read. Several tests therefore write the
 * store by hand and then restart the ledger, which must be loaded before it is used.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "sdk/economy/Ledger/MutationHistoryManager.h"
#include "sdk/economy/Market/MarketEvents.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace ZRVorna {
namespace {

using engine::PlayerPrefs;

class MutationHistoryManagerTest : public zrtest::SaveDataFixture {
protected:
    void SetUp() override {
        SaveDataFixture::SetUp();
        m_ledger.LoadMutationTreeFromDisk();
    }

    // A fresh ledger over what the store holds now, as the next run would load it.
    void Restart() {
        // Assigning a new object drops all that was held in memory, including the last record that
        // a later earning could join.
        m_ledger = MutationHistoryManager();
        m_ledger.LoadMutationTreeFromDisk();
    }
    // The fallback text tells a record that was never written from one stored as empty text.
    [[nodiscard]] static std::string Record(int index) {
        return PlayerPrefs::GetString("transhist_transaction_" + std::to_string(index), "<absent>");
    }

    MutationHistoryManager m_ledger;
    int m_currencyUpdates = 0;
    // Declared after the counter that its handler raises.
    ZRCore::Subscription m_currencyUpdated =
        MarketEvents::CurrencyUpdated().Subscribe([this] { ++m_currencyUpdates; });
};

TEST_F(MutationHistoryManagerTest, AFirstBankRecordIsStoredAsItsFieldsInOrder) {
    EXPECT_TRUE(m_ledger.DoBankTransaction("coin", 250, ""));

    // An empty bank description is stored as "none". The object type is 0 for money and 1 for
    // items.
    EXPECT_EQ(Record(1),
              R"({"mutationIndex":1,"amount":250,"type":"transaction","description":"none","objectType":0,)"
              R"("objectKey":"coin"})");
    // The counter names the next free index, so after record 1 it is 2.
    EXPECT_EQ(PlayerPrefs::GetInt("transhist_transaction_id"), 2);
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), 250);
    EXPECT_EQ(m_currencyUpdates, 1);
    EXPECT_TRUE(Logged("MUTATION_HISTORY MESSAGE :: Added mutation:1 objectKey:coin amount:250"));
}

// Merging keeps the number of records low. An earning joins the last record of the same currency,
// adding its amount and appending its description after a semicolon. Spending takes a new record.
TEST_F(MutationHistoryManagerTest, EarningsMergeIntoTheLastRecordAndSpendingStartsANewOne) {
    m_ledger.DoBankTransaction("coin", 100, "level");
    m_ledger.DoBankTransaction("coin", 50, "chest");
    EXPECT_EQ(Record(1),
              R"({"mutationIndex":1,"amount":150,"type":"transaction","description":"level;chest","objectType":0,)"
              R"("objectKey":"coin"})");
    EXPECT_EQ(PlayerPrefs::GetInt("transhist_transaction_id"), 2);

    m_ledger.DoBankTransaction("coin", -30, "hat");
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), 120);
    // A later earning joins the spending record.
    m_ledger.DoBankTransaction("coin", 20, "bonus");
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), 140);
    // The joined record may stay negative: -30 + 20 = -10. Together with the 150 of record 1 that
    // gives the 140 above.
    EXPECT_EQ(Record(2),
              R"({"mutationIndex":2,"amount":-10,"type":"transaction","description":"hat;bonus","objectType":0,)"
              R"("objectKey":"coin"})");
    // Another currency, and a restart, each start a record of their own.
    m_ledger.DoBankTransaction("gem", 5, "");
    Restart();
    m_ledger.DoBankTransaction("gem", 5, "");
    // Records 1 and 2 are coin, 3 is gem, and 4 is gem again, because the restarted ledger has no
    // last record to join. The next free index is 5.
    EXPECT_EQ(PlayerPrefs::GetInt("transhist_transaction_id"), 5);
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), 140);
    EXPECT_EQ(m_ledger.GetBankMutation("gem"), 10);
}

// The two amounts would add up to 4,000,000,000, more than one record can hold, so the second gets
// record 2.
TEST_F(MutationHistoryManagerTest, AMergeThatWouldLeaveThe32BitRangeStartsANewRecord) {
    m_ledger.DoBankTransaction("coin", 2'000'000'000, "");
    m_ledger.DoBankTransaction("coin", 2'000'000'000, "");

    EXPECT_EQ(PlayerPrefs::GetInt("transhist_transaction_id"), 3);
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), 2'147'483'647);
    m_ledger.DoBankTransaction("coin", -2'000'000'000, "");
    // The sum is cut to the range when it is read, not while it is added up. Had the cut value of
    // 2147483647 been kept, 147483647 would be left here instead of 2000000000.
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), 2'000'000'000);
}

// With 5 as the last index sent and 9 as the next free one, records 6 to 8 are the ones loaded.
// Index 7 is absent and is passed over, so 6 and 8 give a balance of 2, and the record lying at 9
// isn't counted.
TEST_F(MutationHistoryManagerTest, OnlyRecordsAfterTheLastSentIndexAreLoaded) {
    PlayerPrefs::SetInt("transhist_transaction_id", 9);
    PlayerPrefs::SetInt("last_transhist_transaction_id", 5);
    for (int index = 1; index <= 9; ++index) {
        if (index == 7) continue;
        PlayerPrefs::SetString("transhist_transaction_" + std::to_string(index),
                               R"({"mutationIndex":)" + std::to_string(index) +
                                   R"(,"amount":1,"type":"transaction","objectType":0,"objectKey":"coin"})");
    }

    Restart();

    EXPECT_EQ(m_ledger.GetBankMutation("coin"), 2);
    m_ledger.DoBankTransaction("coin", 1, "");
    EXPECT_NE(Record(9).find(R"("mutationIndex":9)"), std::string::npos);
}

// The next index is one past the larger of the last stored record and the last one sent. With
// records 1 to 3 that gives 4 when 0 or 2 was the last sent, and 11 when it was 10. The balance
// still counts just the records after the last sent one: 3, 1 and 0.
TEST_F(MutationHistoryManagerTest, ACounterBeyondEveryRecordIsDamageAndNewRecordsFollowTheLastOne) {
    const struct {
        const char* name;
        std::int32_t counter;
        std::int32_t lastSent;
        int balance;
        int nextIndex;
    } cases[] = {
        {"AtTheEndOfTheRange", 2147483647, 0, 3, 4},
        {"BelowTheLastSentRecord", 2147483647, 2, 1, 4},
        {"LastSentBeyondTheRecords", 2147483647, 10, 0, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so each has to begin with an empty one.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("transhist_transaction_id", c.counter);
        PlayerPrefs::SetInt("last_transhist_transaction_id", c.lastSent);
        for (int index = 1; index <= 3; ++index)
            PlayerPrefs::SetString("transhist_transaction_" + std::to_string(index),
                                   R"({"mutationIndex":)" + std::to_string(index) +
                                       R"(,"amount":1,"type":"transaction","objectType":0,"objectKey":"coin"})");
        // A key that only looks like a record's is none.
        PlayerPrefs::SetString("transhist_transaction_07", R"({"amount":50,"type":"transaction","objectKey":"coin"})");

        Restart();

        // The key ending in 07 would add 50 to the balance if it were read as record 7.
        EXPECT_EQ(m_ledger.GetBankMutation("coin"), c.balance);
        EXPECT_TRUE(Logged("the counter 'transhist_transaction_id' is 2147483647, beyond every record"));
        // The repaired counter is written back during the load, before any new transaction.
        EXPECT_EQ(PlayerPrefs::GetInt("transhist_transaction_id"), c.nextIndex);
        m_ledger.DoBankTransaction("coin", -1, "spent");
        EXPECT_NE(Record(c.nextIndex).find("\"mutationIndex\":" + std::to_string(c.nextIndex)), std::string::npos);
    }
}

// The counter follows directly on the last index sent, so it isn't taken for damage although no
// record is stored. Record 2147483646 is written and the counter moves to 2147483647, which leaves
// no index to hand out. The second spending can't join the first, so it is refused and the balance
// stays at -1.
TEST_F(MutationHistoryManagerTest, TheLastIndexOfTheRangeTakesARecordAndThenNoneIsLeft) {
    PlayerPrefs::SetInt("transhist_transaction_id", 2147483646);
    PlayerPrefs::SetInt("last_transhist_transaction_id", 2147483645);
    Restart();

    EXPECT_TRUE(m_ledger.DoBankTransaction("coin", -1, "a"));
    EXPECT_FALSE(m_ledger.DoBankTransaction("coin", -1, "b"));
    EXPECT_TRUE(Logged("no index is left for a record of -1 coin"));
    EXPECT_EQ(PlayerPrefs::GetInt("transhist_transaction_id"), 2147483647);
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), -1);
}

// One bad record doesn't stop the load. Record 1 lacks its index and object type and still counts;
// 2 has an empty type, 3 has text for an amount and 4 is cut off before its closing brace, so the
// balance is 5.
TEST_F(MutationHistoryManagerTest, UnreadableAndUntypedRecordsCountNowhere) {
    PlayerPrefs::SetInt("transhist_transaction_id", 5);
    PlayerPrefs::SetString("transhist_transaction_1", R"({"amount":5,"type":"transaction","objectKey":"coin"})");
    PlayerPrefs::SetString("transhist_transaction_2", R"({"amount":7,"type":"","objectKey":"coin"})");
    PlayerPrefs::SetString("transhist_transaction_3", R"({"amount":"lots","type":"transaction","objectKey":"coin"})");
    PlayerPrefs::SetString("transhist_transaction_4", R"({"amount":9,"type":"transaction","objectType":3)");

    Restart();

    EXPECT_EQ(m_ledger.GetBankMutation("coin"), 5);
    EXPECT_TRUE(Logged("the record 'transhist_transaction_3' could not be read"));
    EXPECT_TRUE(Logged("the record 'transhist_transaction_4' could not be read"));
}

TEST_F(MutationHistoryManagerTest, ItemCountsAreRecordsOfTheirOwnWithoutCurrencyEvents) {
    // A change of 0 is refused and uses up no index, so the first hat below becomes record 1 and
    // the second record 2.
    EXPECT_FALSE(m_ledger.DoInventoryTransaction("hat", 0));
    EXPECT_FALSE(m_ledger.DoBankTransaction("coin", 0, "nothing"));
    EXPECT_TRUE(m_ledger.DoInventoryTransaction("hat", 1));
    EXPECT_TRUE(m_ledger.DoInventoryTransaction("hat", 1));

    // Item changes don't merge as earnings do: the two hats remain two records of 1 each and are
    // summed on reading. Money and items are counted apart, so "hat" has no bank balance.
    EXPECT_EQ(m_ledger.GetInventoryMutation("hat"), 2);
    EXPECT_EQ(m_ledger.GetInventoryItemBalance("hat"), 2);
    EXPECT_EQ(m_ledger.GetBankMutation("hat"), 0);
    EXPECT_EQ(m_currencyUpdates, 0);
    EXPECT_EQ(Record(2),
              R"({"mutationIndex":2,"amount":1,"type":"transaction","description":"","objectType":1,)"
              R"("objectKey":"hat"})");
}

}  // namespace
}  // namespace ZRVorna
