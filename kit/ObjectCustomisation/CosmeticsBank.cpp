/*
 * Finds the bank anew on each call and keeps no pointer, so the answers follow the bank as it
 * appears or goes. The calls share one lookup and one currency id, which keeps the affordability
 * check, the purchase and the balance on the same money.
 */
#include "kit/ObjectCustomisation/CosmeticsBank.h"

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Bank/BaseBank.h"
#include "sdk/economy/Bank/MoneyNarrowing.h"

namespace ZRGameplay {

namespace {

// The empty currency id is the bank's default currency.
const std::string DEFAULT_CURRENCY;

// Null when the core or its bank access is missing, and the last step may answer null as well, so
// callers test the result.
[[nodiscard]] ZRGameCore::Bank::BaseBank* Bank() {
    const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
    return gameCore && gameCore->Bank() ? gameCore->Bank()->BaseBank() : nullptr;
}

}  // namespace

bool CosmeticsBank::CanAfford(std::int64_t cost) {
    const ZRGameCore::Bank::BaseBank* bank = Bank();
    return bank && bank->CanAfford(cost, DEFAULT_CURRENCY);
}

bool CosmeticsBank::Purchase(std::int64_t cost, const std::string& description) {
    ZRGameCore::Bank::BaseBank* bank = Bank();
    return bank && bank->Purchase(cost, description, DEFAULT_CURRENCY);
}

std::int32_t CosmeticsBank::Balance() {
    const ZRGameCore::Bank::BaseBank* bank = Bank();
    return bank ? ZRGameCore::Bank::NarrowMoney(bank->FetchCurrentMoney(DEFAULT_CURRENCY), "the cosmetics analytics balance") : 0;
}

}  // namespace ZRGameplay
