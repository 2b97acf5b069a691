// The ledger under SIGKILL: what was saved is there after the kill, and a purchase is never found
// half applied, wherever the kill lands.

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "sdk/economy/Ledger/MutationHistoryManager.h"
#include "sdk/economy/ProductManager.h"
#include "tests/sdk/economy/MarketFixture.h"
#include "tests/support/RunChildAndKill.h"

namespace ZRVorna {
namespace {

using engine::PlayerPrefs;

// At 100 coins a hat this pays for 1,000 hats, well above the 240 reports that six rounds of at
// most 40 can wait for. If the coins ran out, the child would go on reporting without gaining hats
// and the count check would fail.
constexpr int STARTING_COINS = 100'000;
constexpr int HAT_PRICE = 100;

// Waits for count reports of the child; false when the child stopped first.
bool ReadReports(int fd, std::size_t count) {
    std::vector<std::string> lines;
    return zrtest::ReadReport(fd, lines, count);
}

class MarketKillTest : public zrtest::MarketFixture {
protected:
    // The ledger as the next run loads it from the file.
    [[nodiscard]] MutationHistoryManager ReloadLedger() const {
        // The child changed the file from a process of its own, so the file is opened again before
        // the ledger loads from it.
        PlayerPrefs::Open(m_prefsFile);
        MutationHistoryManager ledger;
        ledger.LoadMutationTreeFromDisk();
        return ledger;
    }
};

TEST_F(MarketKillTest, MoneySavedJustBeforeTheKillIsThereAfterIt) {
    ASSERT_NO_FATAL_FAILURE(zrtest::RunChildAndKill(
        [this](int reportFd) {
            StartMarket();
            Market().DoCurrencyTransaction("coin", 250, "level");
            m_saveData.Save();
            zrtest::Report(reportFd, "saved");
        },
        [](int readFd) { return ReadReports(readFd, 1); }));

    EXPECT_EQ(ReloadLedger().GetBankMutation("coin"), 250);
}

TEST_F(MarketKillTest, NoPurchaseIsEverFoundHalfApplied) {
    {
        MutationHistoryManager ledger = ReloadLedger();
        ledger.DoBankTransaction("coin", STARTING_COINS, "start");
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    // The fixed seed repeats the same report counts from run to run; the exact moment of the kill
    // still varies.
    std::mt19937 random(20261227);
    int savedPurchases = 0;
    for (int round = 0; round < 6; ++round) {
        const int reports = std::uniform_int_distribution<int>(1, 40)(random);
        ASSERT_NO_FATAL_FAILURE(zrtest::RunChildAndKill(
            [this](int reportFd) {
                StartMarket();
                for (;;) {
                    Market().BuyProduct(Market().GetProductWithClientID("HatProduct"), nullptr);
                    m_saveData.Save();
                    zrtest::Report(reportFd, "saved");
                }
            },
            [reports](int readFd) { return ReadReports(readFd, static_cast<std::size_t>(reports)); }));
        savedPurchases += reports;

        MutationHistoryManager ledger = ReloadLedger();
        const int hats = ledger.GetInventoryMutation("hat");
        // A report follows its save, so the count is a lower bound: the child may have saved more
        // before the kill.
        EXPECT_GE(hats, savedPurchases) << "round " << round;
        // With 13 hats the balance must be 98,700, as 98,700 + 1,300 gives the starting sum; a hat
        // without its payment, or the reverse, breaks it.
        EXPECT_EQ(ledger.GetBankMutation("coin") + hats * HAT_PRICE, STARTING_COINS) << "round " << round;
        // Hats saved after the last report raise the next round's lower bound too.
        savedPurchases = hats;
    }
}

}  // namespace
}  // namespace ZRVorna
