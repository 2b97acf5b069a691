#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/economy/Bank/BaseBank.h"

namespace ZRGameCore::Interface {

// The boot scene's game-core component: names the bank kind that the launch sequence creates, by
// its full type name ("ZRGameCore.Bank.LocalBank"; empty for a game without a bank), and, as the
// bank's delegate, the currency game rewards are paid in and the backend currency codes.
class GameCoreInterface : public engine::MonoBehaviour, public Bank::BaseBank::IDelegate {
public:
    struct BankConfig {
        std::string bankType;
    };

    [[nodiscard]] const std::string& GetBankType() const noexcept { return m_selectedBank.bankType; }
    [[nodiscard]] std::string GetGameRewardCurrencyID() const override { return m_gameRewardCurrencyID; }
    // The ledger bank extends the list it is handed with the reward currency.
    [[nodiscard]] std::vector<std::string>& GetGameCurrenciesVorna() override { return m_currencies; }

    // Filled by the boot scene.
    void SetBankType(std::string bankType) { m_selectedBank.bankType = std::move(bankType); }
    void SetGameRewardCurrencyID(std::string currencyID) { m_gameRewardCurrencyID = std::move(currencyID); }
    void SetCurrencies(std::vector<std::string> currencies) { m_currencies = std::move(currencies); }

private:
    std::string m_gameRewardCurrencyID;
    BankConfig m_selectedBank;
    std::vector<std::string> m_currencies;
};

}  // namespace ZRGameCore::Interface
