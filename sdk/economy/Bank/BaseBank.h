#pragma once
// The player's in-game money per currency id, whichever storage the project chose. Game code
// passes an empty currency id in almost every call; each bank kind says what that means. Main
// thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/InterfaceRef.h"

namespace ZRGameCore::Bank {

class BaseBank {
public:
    // The kinds of the "bank_transaction" analytics event.
    static constexpr std::string_view EARNED_CONTEXT = "currency_earned";
    static constexpr std::string_view PURCHASE_CONTEXT = "purchase";
    static constexpr std::string_view OVERRIDE_CONTEXT = "override";

    // Where a bank takes its configuration from (the boot scene's game-core component).
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        [[nodiscard]] virtual std::string GetGameRewardCurrencyID() const = 0;
        [[nodiscard]] virtual std::vector<std::string>& GetGameCurrenciesVorna() = 0;
    };

    virtual ~BaseBank() = default;
    BaseBank(const BaseBank&) = delete;
    BaseBank& operator=(const BaseBank&) = delete;

    // context and rewardType describe the earning for analytics; empty when there is none.
    virtual void AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                          const std::string& currencyID) = 0;
    virtual void OverrideMoney(std::int64_t money, const std::string& currencyId) = 0;
    // False, with nothing changed, when the balance does not cover the cost.
    virtual bool Purchase(std::int64_t cost, const std::string& description, const std::string& currencyID) = 0;
    [[nodiscard]] virtual std::int64_t FetchCurrentMoney(const std::string& currencyID) const = 0;
    // Keeps the delegate and follows game starts and money changes for the stage's earnings.
    virtual void InitialiseBank(IDelegate* del);
    virtual void Dispose();
    [[nodiscard]] virtual bool CanAfford(std::int64_t cost, const std::string& currencyID) const;

    // Empty without a delegate.
    [[nodiscard]] std::string GetGameRewardCurrencyID() const;
    // Null without a delegate.
    [[nodiscard]] std::vector<std::string>* GetGameCurrenciesVorna() const;
    // The latest balance minus the balance when the game started; 0 when either is not known.
    [[nodiscard]] std::int64_t GetMoneyEarnedOnCurrentStage(const std::string& currencyID) const;

protected:
    BaseBank() = default;

    // "bank_transaction", only while the core settings switch it on; the context is left out when
    // empty.
    static void SendBankAnalyticsEvent(std::string_view eventType, std::int32_t money, std::int64_t total,
                                       const std::string& context, const std::string& rewardType);

    engine::InterfaceRef<IDelegate> m_bankDelegate;

private:
    void HandleGameStarted();
    void HandleMoneyValueChanged(const std::string& currencyID);

    std::unordered_map<std::string, std::int64_t> m_moneyAtStartOfStage;
    std::unordered_map<std::string, std::int64_t> m_newBankValue;
    ZRCore::Subscription m_gameStarted;
    ZRCore::Subscription m_moneyValueChanged;
};

}  // namespace ZRGameCore::Bank
