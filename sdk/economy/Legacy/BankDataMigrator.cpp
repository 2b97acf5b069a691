/*
 * Copies cached balances into the current bank and then sets the flag that ends later runs; every
 * early return before that leaves the flag unset, so a later start tries again.
 */
#include "sdk/economy/Legacy/BankDataMigrator.h"

#include "platform/engine/PlayerPrefs.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Bank/BaseBank.h"
#include "sdk/economy/Legacy/ServerCacheUtils.h"
#include "sdk/settings/Requests/Bank.h"

namespace ZRVorna {

void BankDataMigrator::MigrateBankData() {
    using engine::PlayerPrefs;
    if (PlayerPrefs::GetInt(BANK_MIGRATED_KEY, 0) == 1) return;
    const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
    ZRGameCore::Bank::BaseBank* bank = gameCore ? gameCore->Bank()->BaseBank() : nullptr;
    if (bank == nullptr) return;
    const auto cached = ServerCacheUtils::GetFromCache<ZRServer::Requests::Bank>("bank");
    if (!cached) return;
    // With 100 cached, a balance of 40 becomes 100 and one of 150 stays.
    for (const auto& [currency, amount] : cached->balances)
        if (bank->FetchCurrentMoney(currency) < amount) bank->OverrideMoney(amount, currency);
    PlayerPrefs::SetInt(BANK_MIGRATED_KEY, 1);
    // Without the core the store is saved directly, so the flag is still written.
    if (ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core())
        core->SaveBucketData();
    else
        PlayerPrefs::Save();
}

}  // namespace ZRVorna
