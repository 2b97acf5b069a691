#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/economy/Bank/BaseBank.h"

namespace ZRGameCore::Bank {

// The bank that keeps each balance in the game-core save bucket, one value per currency id; the
// empty id is a balance of its own (it does not stand for the reward currency). Balances may go
// below 0 through a negative AddMoney.
class LocalBank : public BaseBank {
public:
    // The key the older simple bank kept its balances under, followed by the currency id.
    static constexpr std::string_view OLD_SIMPLE_BANK_KEY = "simple_bank_money";
    // The bucket key the older simple bank's balances may still sit in.
    static constexpr std::string_view OLD_SIMPLE_BANK_BUCKET_KEY = "OLD_SIMPLE_BANK_KEY";

    // Moves the older simple bank's balances, when a bucket of theirs is registered, into the
    // game-core bucket under the same currency ids, replacing balances held there.
    static void MigrateOldBankKeyDataToNewKey();

    // Also moves the older balances and announces the empty id's balance.
    void InitialiseBank(IDelegate* del) override;
    void AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                  const std::string& currencyID) override;
    void OverrideMoney(std::int64_t money, const std::string& currencyId) override;
    bool Purchase(std::int64_t cost, const std::string& description, const std::string& currencyID) override;
    [[nodiscard]] std::int64_t FetchCurrentMoney(const std::string& currencyID) const override;

private:
    static void Store(const std::string& currencyID, std::int64_t money);
};

}  // namespace ZRGameCore::Bank
