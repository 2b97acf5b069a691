#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/core/Interface/SaveDataInterface.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace ZRGameCore::Bank {
namespace {

using engine::PlayerPrefs;
using nlohmann::json;
using ZRCore::SaveData::BucketBase;
using ZRCore::SaveData::BucketGameCore;
using ZRCore::SaveData::SaveDataManager;

// Where an older game kept its simple bank.
class OldSimpleBankBucket final : public BucketBase {
public:
    [[nodiscard]] std::string_view GetBucketKey() const override { return "OLD_SIMPLE_BANK_KEY"; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }
};

class OldGameSaveData final : public ZRCore::Interface::SaveDataInterface {
public:
    void RegisterProjectBuckets(SaveDataManager& saveDataManager) override {
        saveDataManager.RegisterBucket<OldSimpleBankBucket>();
    }
};

class LocalBankTest : public zrtest::SaveDataFixture {
protected:
    void Start(SaveDataManager::IDelegate* del) {
        PlayerPrefs::SetString("BUCKET_GAME_CORE",
                               R"({"simple_bank_money_corecoin":"1","simple_bank_money_corexp":"9"})");
        PlayerPrefs::SetString("OLD_SIMPLE_BANK_KEY",
                               R"({"simple_bank_money":"5","simple_bank_moneycoin":"7","simple_bank_moneygem":"3",)"
                               R"("other":1})");
        m_manager.Initialise(del, {}, nullptr);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_manager, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
    }
    [[nodiscard]] static json Table(const BucketBase& bucket) { return json::parse(bucket.ToJson()); }

    SaveDataManager m_manager;
};

TEST_F(LocalBankTest, MovesTheOldBalancesIntoTheGameCoreBucketPerCurrency) {
    Start(engine::GameObject::Create("Boot")->AddComponent<OldGameSaveData>());

    LocalBank::MigrateOldBankKeyDataToNewKey();

    EXPECT_EQ(Table(*BucketGameCore::GetBucket()), (json{{"simple_bank_money_core", "5"},
                                                         {"simple_bank_money_corecoin", "7"},
                                                         {"simple_bank_money_coregem", "3"},
                                                         {"simple_bank_money_corexp", "9"}}));
    EXPECT_EQ(BucketGameCore::GetSimpleBankMoneyCore("", 0), 5);
    EXPECT_EQ(BucketGameCore::GetSimpleBankMoneyCore("coin", 0), 7);
    EXPECT_EQ(Table(*m_manager.GetBucket<OldSimpleBankBucket>()), (json{{"other", 1}}));
    EXPECT_TRUE(Logged(
        "SAVE_DATA MESSAGE :: Transferred key 'simple_bank_moneycoin' to 'simple_bank_money_corecoin' with value '7'"));

    m_manager.Save();
    EXPECT_EQ(BucketsLogged("saved to disk"), (std::vector<std::string>{"BUCKET_GAME_CORE", "OLD_SIMPLE_BANK_KEY"}));
}

TEST_F(LocalBankTest, WithoutTheOldBucketNothingMoves) {
    Start(nullptr);

    LocalBank::MigrateOldBankKeyDataToNewKey();

    EXPECT_EQ(Table(*BucketGameCore::GetBucket()),
              (json{{"simple_bank_money_corecoin", "1"}, {"simple_bank_money_corexp", "9"}}));
    EXPECT_FALSE(Logged("Transferred key"));
    m_manager.Save();
    EXPECT_TRUE(BucketsLogged("saved to disk").empty());
}

}  // namespace
}  // namespace ZRGameCore::Bank
