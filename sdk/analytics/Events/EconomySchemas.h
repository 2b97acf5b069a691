#pragma once
// The economy's events, all closed: the bank's transactions, the market's currency transactions,
// and the items a product grants.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "bank_transaction": money earned, spent or overridden in the bank, with the new balance.
class BankTransactionSchema : public ClosedSchema {
public:
    // The context is sent only when there is one.
    BankTransactionSchema(const std::string& eventType, std::int32_t amount, std::int64_t total,
                          const std::optional<std::string>& context, const std::string& rewardType);
};

// "currency_transaction": a change of a currency balance. A hard currency travels as
// "hard_currency", a soft one as "soft_currency" followed by "_" and its code when it has one.
class CurrencyTransactionSchema : public ClosedSchema {
public:
    enum class CurrencyType : std::int32_t { SOFT, HARD };

    CurrencyTransactionSchema(CurrencyType currencyType, const std::string& currencyCode, std::int64_t value,
                              std::int64_t newBalance, const std::string& description);

    [[nodiscard]] static std::string CurrencyTypeText(CurrencyType currencyType, const std::string& currencyCode);
};

// "game_item": inventory items granted to the player.
class GameItemSchema : public ClosedSchema {
public:
    GameItemSchema(const std::string& itemId, std::int32_t quantity, const std::string& context);
};

}  // namespace ZRAnalytics::Analytics
