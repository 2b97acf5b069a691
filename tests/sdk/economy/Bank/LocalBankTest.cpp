/*
 * Checks the local bank at two points: the one-time move of balances out of an older game's
 * bucket, and the daily work of earning, spending and overriding money. The move tests write raw
 * JSON into the preferences before the manager loads its buckets, run the migration, then read
 * both buckets back and save. The money tests drive a bank on the economy services and compare its
 * balances with the recorded money events and analytics. Bank, bucket accessors and events meet
 * through process-wide state, so each fixture sets that up before the bank is used.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/analytics/Events/EconomySchemas.h"
#include "sdk/core/Interface/SaveDataInterface.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/sdk/economy/EconomyFixture.h"
#include "tests/support/PublishedCoreSettings.h"

namespace ZRGameCore::Bank {
namespace {

using engine::PlayerPrefs;
using nlohmann::json;
using ZRCore::SaveData::BucketBase;
using ZRCore::SaveData::BucketGameCore;
using ZRCore::SaveData::SaveDataManager;
namespace P = ZRAnalytics::Analytics::AnalyticParameterTypes;

// Where an older game kept its simple bank.
class OldSimpleBankBucket final : public BucketBase {
public:
    // The key has to equal the preferences key that Start writes, because the bucket's contents
    // are loaded from there.
    [[nodiscard]] std::string_view GetBucketKey() const override { return "OLD_SIMPLE_BANK_KEY"; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }
};

// Passed as the delegate, this adds the old bucket to the manager. Without it the old text still
// lies in the preferences, but no bucket stands for it and the migration finds nothing to move.
class OldGameSaveData final : public ZRCore::Interface::SaveDataInterface {
public:
    void RegisterProjectBuckets(SaveDataManager& saveDataManager) override {
        saveDataManager.RegisterBucket<OldSimpleBankBucket>();
    }
};

class LocalBankTest : public zrtest::SaveDataFixture {
protected:
    // A null delegate leaves the project buckets out. The preferences have to be written before
    // Initialise, which loads the buckets from them, and the manager is published last, so that
    // the static bucket accessors and the migration, which take no manager, can reach it.
    void Start(SaveDataManager::IDelegate* del) {
        PlayerPrefs::SetString("BUCKET_GAME_CORE",
                               R"({"simple_bank_money_corecoin":"1","simple_bank_money_corexp":"9"})");
        // The old keys are a prefix plus the currency, and the bare prefix is the balance of the
        // empty id. The key "other" is not a balance and is there to show that the move leaves
        // foreign entries alone.
        PlayerPrefs::SetString("OLD_SIMPLE_BANK_KEY",
                               R"({"simple_bank_money":"5","simple_bank_moneycoin":"7","simple_bank_moneygem":"3",)"
                               R"("other":1})");
        m_manager.Initialise(del, {}, nullptr);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_manager, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
    }
    // Parsing the text makes the comparison independent of key order and spacing.
    [[nodiscard]] static json Table(const BucketBase& bucket) { return json::parse(bucket.ToJson()); }

    SaveDataManager m_manager;
};

TEST_F(LocalBankTest, MovesTheOldBalancesIntoTheGameCoreBucketPerCurrency) {
    Start(engine::GameObject::Create("Boot")->AddComponent<OldGameSaveData>());

    LocalBank::MigrateOldBankKeyDataToNewKey();

    // A moved balance replaces the one already there, so coin goes from "1" to "7" and is not
    // summed to 8. The xp balance has no old counterpart and keeps its "9". Amounts are stored as
    // text, hence the quoted numbers.
    EXPECT_EQ(Table(*BucketGameCore::GetBucket()), (json{{"simple_bank_money_core", "5"},
                                                         {"simple_bank_money_corecoin", "7"},
                                                         {"simple_bank_money_coregem", "3"},
                                                         {"simple_bank_money_corexp", "9"}}));
    EXPECT_EQ(BucketGameCore::GetSimpleBankMoneyCore("", 0), 5);
    EXPECT_EQ(BucketGameCore::GetSimpleBankMoneyCore("coin", 0), 7);
    // Moved keys are removed from the old bucket, so a later run would find no balance there to
    // carry over again.
    EXPECT_EQ(Table(*m_manager.GetBucket<OldSimpleBankBucket>()), (json{{"other", 1}}));
    EXPECT_TRUE(Logged(
        "SAVE_DATA MESSAGE :: Transferred key 'simple_bank_moneycoin' to 'simple_bank_money_corecoin' with value '7'"));

    // Both buckets changed, one by gaining keys and one by losing them, so both are written.
    m_manager.Save();
    EXPECT_EQ(BucketsLogged("saved to disk"), (std::vector<std::string>{"BUCKET_GAME_CORE", "OLD_SIMPLE_BANK_KEY"}));
}

// The old text is in the preferences here too, but with a null delegate its bucket is not
// registered. The coin balance therefore stays at "1", and the save that follows has nothing to
// write.
TEST_F(LocalBankTest, WithoutTheOldBucketNothingMoves) {
    Start(nullptr);

    LocalBank::MigrateOldBankKeyDataToNewKey();

    EXPECT_EQ(Table(*BucketGameCore::GetBucket()),
              (json{{"simple_bank_money_corecoin", "1"}, {"simple_bank_money_corexp", "9"}}));
    EXPECT_FALSE(Logged("Transferred key"));
    m_manager.Save();
    EXPECT_TRUE(BucketsLogged("saved to disk").empty());
}

// A money event as (total, currency, difference).
using Announcement = std::tuple<std::int64_t, std::string, std::int64_t>;

// Runs a bank on started services and records its money events. The subscription is a member and
// so is live before SetUp; the list is cleared after InitialiseBank so that a test sees just the
// events of its own calls. TearDown disposes of the bank before the services under it go away.
class LocalBankMoneyTest : public zrtest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartServices();
        m_bank.InitialiseBank(nullptr);
        m_announced.clear();
    }
    void TearDown() override {
        m_bank.Dispose();
        EconomyFixture::TearDown();
    }

    LocalBank m_bank;
    std::vector<Announcement> m_announced;
    // Declared after m_announced, so it is destroyed first and the handler can't write into a list
    // that is already gone.
    ZRCore::Subscription m_moneyChanged = Events::GameCoreEvents::MoneyValueChanged().Subscribe(
        [this](std::int64_t total, const std::string& currency, std::int64_t difference) {
            m_announced.emplace_back(total, currency, difference);
        });
};

TEST_F(LocalBankMoneyTest, EarningsAndPurchasesAnnounceTheNewTotalAndTheDifference) {
    m_bank.AddMoney(100, "", "", "");
    // One more than the balance of 100 is refused. The refusal is silent, as the list below holds
    // no entry for it.
    EXPECT_FALSE(m_bank.Purchase(101, "hat", ""));
    EXPECT_TRUE(m_bank.Purchase(30, "hat", ""));

    EXPECT_EQ(m_bank.FetchCurrentMoney(""), 70);
    EXPECT_EQ(m_announced, (std::vector<Announcement>{{100, "", 100}, {70, "", -30}}));
    EXPECT_EQ(BucketGameCore::GetSimpleBankMoneyCore("", 0), 70);
}

TEST_F(LocalBankMoneyTest, TheEmptyIdIsABalanceOfItsOwn) {
    m_bank.AddMoney(5, "", "", "");
    m_bank.AddMoney(7, "", "", "coin");
    m_bank.OverrideMoney(2, "coin");

    EXPECT_EQ(m_bank.FetchCurrentMoney(""), 5);
    EXPECT_EQ(m_bank.FetchCurrentMoney("coin"), 2);
    // The difference is measured from the old balance: 2 - 7 = -5.
    EXPECT_EQ(m_announced.back(), (Announcement{2, "coin", -5}));
}

// A game start sets the stage's earnings back to zero but leaves the balance alone. The 10 earned
// before the first start is not counted, and a currency without earnings reads as 0.
TEST_F(LocalBankMoneyTest, TheStagesEarningsCountFromTheLastGameStart) {
    m_bank.AddMoney(10, "", "", "");
    Events::GameCoreEvents::SendGameStartedEvent();
    m_bank.AddMoney(40, "", "", "");
    EXPECT_EQ(m_bank.GetMoneyEarnedOnCurrentStage(""), 40);
    EXPECT_EQ(m_bank.GetMoneyEarnedOnCurrentStage("coin"), 0);

    Events::GameCoreEvents::SendGameStartedEvent();
    EXPECT_EQ(m_bank.GetMoneyEarnedOnCurrentStage(""), 0);
}

TEST_F(LocalBankMoneyTest, BankAnalyticsGoOutOnlyWhileTheCoreSettingsSwitchThemOn) {
    zrtest::PublishedCoreSettings settings;
    m_bank.AddMoney(10, "", "", "");
    EXPECT_TRUE(m_analytics.Events<ZRAnalytics::Analytics::BankTransactionSchema>().empty());

    // GameCore() is taken into a local value, so the changed copy has to be put back with
    // SetGameCore before the switch takes effect.
    ZRGameSettings::GameCore gameCore = settings.Settings().GameCore();
    gameCore.SetEnableBankAnalytics(true);
    settings.Settings().SetGameCore(gameCore);
    // The second argument goes out as the currency context and the third as the action context.
    m_bank.AddMoney(15, "level_complete", "video", "");
    m_bank.Purchase(5, "hat", "");

    const auto events = m_analytics.Events<ZRAnalytics::Analytics::BankTransactionSchema>();
    // An assertion rather than an expectation, since the lines below index into the list. The 10
    // earned while the switch was off is not sent afterwards, but it does count in the balance: 10
    // + 15 = 25.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(zrtest::Sent<P::GameCurrencyType>(*events[0]), "currency_earned");
    EXPECT_EQ(zrtest::Sent<P::AppActionValue>(*events[0]), 15);
    EXPECT_EQ(zrtest::Sent<P::GameCurrencyBalance>(*events[0]), 25);
    EXPECT_EQ(zrtest::Sent<P::GameCurrencyContext>(*events[0]), "level_complete");
    EXPECT_EQ(zrtest::Sent<P::AppActionContext>(*events[0]), "video");
    EXPECT_EQ(zrtest::Sent<P::GameCurrencyType>(*events[1]), "purchase");
    // Spending is sent as a negative amount, and a purchase carries no currency context at all
    // rather than an empty one.
    EXPECT_EQ(zrtest::Sent<P::AppActionValue>(*events[1]), -5);
    EXPECT_FALSE(zrtest::Sends<P::GameCurrencyContext>(*events[1]));
}

}  // namespace
}  // namespace ZRGameCore::Bank
