#pragma once
// Raises the player's bank balances to those of the legacy cache's "bank" document, once before
// its first frame: a currency whose balance is lower than the cached amount gets the cached
// amount; balances are never lowered.
//
// The migration happens once per install. A flag in the preferences store is set with the raised
// balances and committed in the same save, so a restart cannot bring back money the player has
// since spent; until a save lands, neither the balances nor the flag are kept, and the next start
// migrates again. Without a bank or a cached bank document nothing happens and nothing is marked.

#include <string_view>

#include "platform/engine/MonoBehaviour.h"

namespace ZRVorna {

class BankDataMigrator : public engine::MonoBehaviour {
public:
    // Preferences value: 1 once the cached bank has been carried over.
    static constexpr std::string_view BANK_MIGRATED_KEY = "LEGACY_BANK_MIGRATED";

    static void MigrateBankData();

protected:
    void Start() override { MigrateBankData(); }
};

}  // namespace ZRVorna
