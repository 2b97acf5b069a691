/*
 * Looks the bank up through the facade on each call instead of keeping a pointer, so a bank made
 * later is found; a missing link gives null, which the two queries turn into 0 or false.
 */
#include "kit/Upgrades/UpgradeBank.h"

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace ZRGameplay {

ZRGameCore::Bank::BaseBank* UpgradeBank::Get() {
    const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
    return gameCore && gameCore->Bank() ? gameCore->Bank()->BaseBank() : nullptr;
}

std::int64_t UpgradeBank::Balance(const std::string& currencyID) {
    const ZRGameCore::Bank::BaseBank* bank = Get();
    return bank ? bank->FetchCurrentMoney(currencyID) : 0;
}

bool UpgradeBank::CanAfford(std::int64_t cost, const std::string& currencyID) {
    const ZRGameCore::Bank::BaseBank* bank = Get();
    return bank && bank->CanAfford(cost, currencyID);
}

}  // namespace ZRGameplay
