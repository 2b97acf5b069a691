/*
 * Checks the bank that keeps its money in the market's ledger. An empty currency id stands for the
 * reward currency set on the game core object, and amounts have to fit 32 bits. A money event can
 * come from the ledger's currency check as well as from the bank call itself, so the tests compare
 * the whole list of events and not just the last one. The final test runs the bank with no market
 * behind it.
 */
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "sdk/economy/Bank/VornaBank.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/economy/Interface/GameCoreInterface.h"
#include "tests/sdk/economy/MarketFixture.h"

namespace ZRVorna {
namespace {

using ZRGameCore::Events::GameCoreEvents;
// A money event as (total, currency, difference).
using Announcement = std::tuple<std::int64_t, std::string, std::int64_t>;

// SetUp starts the market and names the reward currency but leaves InitialiseBank to each test,
// because some put a balance or a debt into the ledger first. TearDown disposes of the bank before
// the market fixture is taken down.
class VornaBankTest : public zrtest::MarketFixture {
protected:
    void SetUp() override {
        MarketFixture::SetUp();
        StartMarket();
        m_gameCore = engine::GameObject::Create("GameCore")->AddComponent<ZRGameCore::Interface::GameCoreInterface>();
        m_gameCore->SetGameRewardCurrencyID("coin");
    }
    void TearDown() override {
        m_bank.Dispose();
        MarketFixture::TearDown();
    }

    ZRGameCore::Interface::GameCoreInterface* m_gameCore = nullptr;
    VornaBank m_bank;
    std::vector<Announcement> m_announced;
    // Built after m_announced and destroyed before it, so the handler never sees a dead list.
    ZRCore::Subscription m_moneyChanged = GameCoreEvents::MoneyValueChanged().Subscribe(
        [this](std::int64_t total, const std::string& currency, std::int64_t difference) {
            m_announced.emplace_back(total, currency, difference);
        });
};

// The 80 is in the ledger before the bank starts. Starting announces it as a change from 0, hence
// 80 for both total and difference.
TEST_F(VornaBankTest, TheRewardCurrencyIsTrackedAndAnnouncedAtStart) {
    Market().DoCurrencyTransaction("coin", 80, "");

    m_bank.InitialiseBank(m_gameCore);

    EXPECT_EQ(m_gameCore->GetGameCurrenciesVorna(), (std::vector<std::string>{"coin"}));
    EXPECT_EQ(m_announced, (std::vector<Announcement>{{80, "coin", 80}}));
}

TEST_F(VornaBankTest, MoneyWithoutACurrencyIdIsAnnouncedOnceForTheRewardCurrency) {
    m_bank.InitialiseBank(m_gameCore);
    m_announced.clear();

    m_bank.AddMoney(50, "level", "reward", "");

    EXPECT_EQ(Market().GetBalanceForCurrency("coin"), 50);
    EXPECT_EQ(m_bank.FetchCurrentMoney(""), 50);
    EXPECT_EQ(m_announced, (std::vector<Announcement>{{50, "coin", 50}}));
}

// Two events with different differences: the ledger's check counts the debt as 0 and reports 40 -
// 0 = 40, while the bank reports the amount earned, 50. Both carry the total that is really left,
// -10 + 50 = 40.
TEST_F(VornaBankTest, AnEarningOnADebtAnnouncesTheBalanceItLeaves) {
    Market().DoCurrencyTransaction("coin", -10, "");
    m_bank.InitialiseBank(m_gameCore);
    m_announced.clear();

    m_bank.AddMoney(50, "", "", "");

    EXPECT_EQ(m_bank.FetchCurrentMoney("coin"), 40);
    EXPECT_EQ(m_announced, (std::vector<Announcement>{{40, "coin", 40}, {40, "coin", 50}}));
}

// The override has to be worked out from the ledger's sum of -10, which takes a change of 80.
// Counting the debt as 0 would add 70 and end at 60.
TEST_F(VornaBankTest, AnOverrideSetsTheLedgerToTheAmountEvenFromADebt) {
    Market().DoCurrencyTransaction("coin", -10, "");
    m_bank.InitialiseBank(m_gameCore);

    m_bank.OverrideMoney(70, "");

    EXPECT_EQ(Market().GetLedgerSumForCurrency("coin"), 70);
    EXPECT_EQ(m_bank.FetchCurrentMoney(""), 70);
}

TEST_F(VornaBankTest, APurchaseIsTakenOnlyWhenCovered) {
    m_bank.InitialiseBank(m_gameCore);
    m_bank.AddMoney(70, "", "", "");
    m_announced.clear();

    EXPECT_FALSE(m_bank.Purchase(80, "hat", ""));
    EXPECT_TRUE(m_announced.empty());
    // The limit is inclusive: a balance of 70 covers a price of 70 but not 71.
    EXPECT_TRUE(m_bank.CanAfford(70, ""));
    EXPECT_FALSE(m_bank.CanAfford(71, ""));

    EXPECT_TRUE(m_bank.Purchase(30, "hat", ""));
    EXPECT_EQ(m_bank.FetchCurrentMoney(""), 40);
    // Once by the ledger's currency check, once by the purchase itself.
    EXPECT_EQ(m_announced, (std::vector<Announcement>{{40, "coin", -30}, {40, "coin", -30}}));
}

TEST_F(VornaBankTest, AnAmountBeyondTheLedgersRangeIsSaturatedAndLogged) {
    m_bank.InitialiseBank(m_gameCore);

    // The bank takes 64-bit amounts and the ledger holds 32-bit ones. The excess is cut to the
    // largest value instead of wrapping round to some other number.
    m_bank.AddMoney(std::int64_t{5'000'000'000}, "", "", "");

    EXPECT_EQ(m_bank.FetchCurrentMoney(""), 2'147'483'647);
    EXPECT_TRUE(Logged("VornaBank.AddMoney: 5000000000 is outside the 32-bit range and is kept as 2147483647"));
}

TEST_F(VornaBankTest, MoneyOfAnUntrackedCurrencyIsRecordedWithAWarning) {
    m_bank.InitialiseBank(m_gameCore);
    m_announced.clear();

    m_bank.AddMoney(5, "", "", "gem");

    // The ledger accepts a currency that the bank doesn't track. What is missing is the money
    // event, so a listener isn't told of this balance.
    EXPECT_EQ(Market().GetBalanceForCurrency("gem"), 5);
    EXPECT_TRUE(m_announced.empty());
    EXPECT_TRUE(m_log.Contains("CurrencyID not found in the m_currencies array."));
}

// Built on the economy fixture, which starts no market.
class VornaBankWithoutMarketTest : public zrtest::EconomyFixture {};

TEST_F(VornaBankWithoutMarketTest, HoldsNothingAndSaysWhy) {
    StartServices();
    VornaBank bank;
    bank.InitialiseBank(nullptr);

    bank.AddMoney(50, "", "", "");

    EXPECT_EQ(bank.FetchCurrentMoney(""), 0);
    // Even a price of 0 is refused, so a caller can't take a free item as proof that the bank
    // works.
    EXPECT_FALSE(bank.Purchase(0, "hat", ""));
    EXPECT_TRUE(Logged("VornaBank: there is no market, so there is no money"));
    // The bank is local to the test, so no TearDown disposes of it.
    bank.Dispose();
}

}  // namespace
}  // namespace ZRVorna
