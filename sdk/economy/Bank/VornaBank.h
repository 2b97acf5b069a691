#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "sdk/economy/Bank/BaseBank.h"

namespace ZRVorna {

// The bank over the currency ledger: it keeps no balance of its own, every change is a ledger
// transaction through the facade's market, and a balance is the ledger's sum (a negative sum reads
// as 0). An empty currency id means the reward currency. The tracked currencies (the delegate's
// list and the reward currency) are announced on MoneyValueChanged whenever their ledger sum
// changes. Needs the market part of the facade from InitialiseBank on.
class VornaBank : public ZRGameCore::Bank::BaseBank {
public:
    static constexpr std::string_view OVERRIDE_MONEY_DESCRIPTION = "OverrideMoney";

    void InitialiseBank(IDelegate* del) override;
    void Dispose() override;
    // Amounts beyond the 32-bit range of the ledger are saturated.
    void AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                  const std::string& currencyID) override;
    void OverrideMoney(std::int64_t money, const std::string& currencyId) override;
    bool Purchase(std::int64_t cost, const std::string& description, const std::string& currencyID) override;
    [[nodiscard]] std::int64_t FetchCurrentMoney(const std::string& currencyID) const override;

private:
    [[nodiscard]] const std::string& OrDefault(const std::string& currencyID) const;
    // Announces each tracked currency whose balance moved since it was last announced.
    void CheckCurrencies();

    std::string m_defaultCurrency;
    std::vector<std::string> m_currencies;
    // The last announced balance of each tracked currency, in the order of m_currencies.
    std::vector<std::int64_t> m_prevMoney;
    std::vector<ZRCore::Subscription> m_marketSubscriptions;
};

}  // namespace ZRVorna
