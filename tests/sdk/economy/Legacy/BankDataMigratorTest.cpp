// Carrying the legacy cache's bank over: balances are only raised, the migration runs once per
// install, and its mark reaches the disk in the same save as the raised balances.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/core/SaveData/BucketEnvelope.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "sdk/economy/Legacy/BankDataMigrator.h"
#include "tests/sdk/economy/Legacy/LegacyCacheFixture.h"

namespace ZRVorna {
namespace {

using engine::PlayerPrefs;
using ZRCore::SaveData::BucketGameCore;

class BankDataMigratorTest : public zrtest::LegacyCacheFixture {
protected:
    void SetUp() override {
        LegacyCacheFixture::SetUp();
        StartServices();
        ZRCore::Umbrella::InitialiseGameCoreUmbrella(nullptr, &m_bank);
    }

    ZRGameCore::Bank::LocalBank m_bank;
};

TEST_F(BankDataMigratorTest, RaisesLowerBalancesBeforeItsFirstFrameAndLowersNone) {
    WriteFile("vorna_cache.dat", zrtest::BankCache({{"coin", 500}, {"xp", 600}, {"gem", 50}}));
    m_bank.OverrideMoney(300, "coin");
    m_bank.OverrideMoney(700, "xp");

    engine::GameObject::Create("Migrator")->AddComponent<BankDataMigrator>();
    RunFrames(1);

    EXPECT_EQ(m_bank.FetchCurrentMoney("coin"), 500);
    EXPECT_EQ(m_bank.FetchCurrentMoney("xp"), 700);
    EXPECT_EQ(m_bank.FetchCurrentMoney("gem"), 50);
}

TEST_F(BankDataMigratorTest, RunsOnceSoSpentMoneyStaysSpentAndItsMarkIsSavedWithTheBalance) {
    WriteFile("vorna_cache.dat", zrtest::BankCache({{"coin", 500}}));

    BankDataMigrator::MigrateBankData();
    ASSERT_TRUE(m_bank.Purchase(200, "", "coin"));
    BankDataMigrator::MigrateBankData();

    EXPECT_EQ(m_bank.FetchCurrentMoney("coin"), 300);
    // Reopened, the store holds the mark and the raised balance from the migration's own save.
    PlayerPrefs::Close();
    PlayerPrefs::Open(m_prefsFile);
    EXPECT_EQ(PlayerPrefs::GetInt(BankDataMigrator::BANK_MIGRATED_KEY, 0), 1);
    const std::string bucket = ZRCore::SaveData::BucketEnvelope::TableText(
        ZRCore::SaveData::BucketEnvelope::BuildDecompressedData(PlayerPrefs::GetString(BucketGameCore::BUCKET_KEY)));
    EXPECT_NE(bucket.find(R"("simple_bank_money_corecoin":"500")"), std::string::npos) << bucket;
}

TEST_F(BankDataMigratorTest, WithoutACachedBankNothingChangesAndNothingIsMarked) {
    m_bank.OverrideMoney(10, "coin");

    BankDataMigrator::MigrateBankData();

    EXPECT_EQ(m_bank.FetchCurrentMoney("coin"), 10);
    EXPECT_FALSE(PlayerPrefs::HasKey(BankDataMigrator::BANK_MIGRATED_KEY));
}

}  // namespace
}  // namespace ZRVorna
