#pragma once

#include <string_view>

#include "sdk/economy/Bank/BaseBank.h"

namespace ZRGameCore::Bank {

// The bank that keeps each balance in the game-core save bucket, one value per currency.
class LocalBank : public BaseBank {
public:
    // The key the older simple bank kept its balances under, followed by the currency id.
    static constexpr std::string_view OLD_SIMPLE_BANK_KEY = "simple_bank_money";
    // The bucket key the older simple bank's balances may still sit in.
    static constexpr std::string_view OLD_SIMPLE_BANK_BUCKET_KEY = "OLD_SIMPLE_BANK_KEY";

    // Moves the older simple bank's balances, when a bucket of theirs is registered, into the
    // game-core bucket under the same currency ids, replacing balances held there.
    static void MigrateOldBankKeyDataToNewKey();
};

}  // namespace ZRGameCore::Bank
