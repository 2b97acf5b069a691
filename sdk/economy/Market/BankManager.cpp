/*
 * Builds the currency list from the catalogue and answers lookups in it, while balances are asked
 * of the game core's bank at each call and not stored here.
 */
#include "sdk/economy/Market/BankManager.h"

#include <algorithm>

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Bank/MoneyNarrowing.h"
#include "sdk/economy/Market/BakedCatalogue.h"
#include "sdk/economy/Market/MarketEvents.h"

namespace ZRVorna {

void BankManager::LoadCurrenciesFromCache() {
    // Emptied first so that a reload does not append to the old list; pointers given out by
    // GetCurrencyWithCode are invalid from here on.
    m_currencies.clear();
    for (const BakedCatalogue::Document& document : BakedCatalogue::Load()) {
        if (document.objectType != "currency") continue;
        Currency currency = BakedCatalogue::ToRecord<Currency>(document);
        // Checked before the append, or the currency would find itself. A duplicate stays in the
        // list and in the logged count, but lookups by code stop at the first.
        if (GetCurrencyWithCode(currency.code) != nullptr) BakedCatalogue::LogDuplicate("currency", currency.code);
        m_currencies.push_back(std::move(currency));
    }
    ZRCore::Debugging::Debugger::Log("Loaded currencies: " + std::to_string(m_currencies.size()), SharedSystems::MARKET);
    MarketEvents::SendEventCurrencyUpdate();
}

const BankManager::Currency* BankManager::GetCurrencyWithCode(const std::string& code) const {
    const auto found =
        std::find_if(m_currencies.begin(), m_currencies.end(), [&code](const Currency& c) { return c.code == code; });
    return found == m_currencies.end() ? nullptr : &*found;
}

// The code goes to the bank as it is, without a check against m_currencies.
std::int32_t BankManager::GetCurrencyBalance(const std::string& currencyCode) const {
    const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
    const ZRGameCore::Bank::BaseBank* bank = gameCore ? gameCore->Bank()->BaseBank() : nullptr;
    return bank ? ZRGameCore::Bank::NarrowMoney(bank->FetchCurrentMoney(currencyCode), "BankManager.GetCurrencyBalance")
                : 0;
}

}  // namespace ZRVorna
