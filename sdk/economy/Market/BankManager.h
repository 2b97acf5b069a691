#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/settings/Requests/Currency.h"

namespace ZRVorna {

// The catalogue's currencies, in catalogue order.
class BankManager {
public:
    using Currency = ZRServer::Requests::Currency;

    // Loads the currencies and raises CurrencyUpdated.
    void LoadCurrenciesFromCache();
    void Initialise() { LoadCurrenciesFromCache(); }

    // The first currency with the code; null when none has it.
    [[nodiscard]] const Currency* GetCurrencyWithCode(const std::string& code) const;
    // The facade bank's balance of the currency, saturated to 32 bits; 0 without a bank.
    [[nodiscard]] std::int32_t GetCurrencyBalance(const std::string& currencyCode) const;

private:
    std::vector<Currency> m_currencies;
};

}  // namespace ZRVorna
