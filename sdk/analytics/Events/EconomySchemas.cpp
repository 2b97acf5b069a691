/*
 * Fills the economy's events, each from its constructor's arguments alone. Bank and currency
 * transactions share the parameters for currency type, balance and currency context, but a bank
 * transaction puts its event type where a currency transaction puts the text from
 * CurrencyTypeText. The meaning of a shared parameter therefore depends on the event name.
 */
#include "sdk/analytics/Events/EconomySchemas.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

BankTransactionSchema::BankTransactionSchema(const std::string& eventType, std::int32_t amount, std::int64_t total,
                                             const std::optional<std::string>& context, const std::string& rewardType) {
    m_eventName = "bank_transaction";
    SetDictValue<P::GameCurrencyType>(eventType);
    SetDictValue<P::AppActionValue>(amount);
    SetDictValue<P::GameCurrencyBalance>(total);
    // Two contexts are kept apart: the reward type goes to AppActionContext, the optional context
    // to GameCurrencyContext.
    SetDictValue<P::AppActionContext>(rewardType);
    SetWhenPresent<P::GameCurrencyContext>(context);
}

// The code counts only for a soft currency: HARD with "gems" gives "hard_currency", SOFT with
// "gems" gives "soft_currency_gems", and SOFT without a code gives "soft_currency", with no
// trailing underscore.
std::string CurrencyTransactionSchema::CurrencyTypeText(CurrencyType currencyType, const std::string& currencyCode) {
    if (currencyType == CurrencyType::HARD) return "hard_currency";
    return currencyCode.empty() ? "soft_currency" : "soft_currency_" + currencyCode;
}

CurrencyTransactionSchema::CurrencyTransactionSchema(CurrencyType currencyType, const std::string& currencyCode,
                                                     std::int64_t value, std::int64_t newBalance,
                                                     const std::string& description) {
    m_eventName = "currency_transaction";
    SetDictValue<P::GameCurrencyType>(CurrencyTypeText(currencyType, currencyCode));
    SetDictValue<P::GameCurrencyAdjustment>(value);
    SetDictValue<P::GameCurrencyBalance>(newBalance);
    SetDictValue<P::GameCurrencyContext>(description);
}

GameItemSchema::GameItemSchema(const std::string& itemId, std::int32_t quantity, const std::string& context) {
    m_eventName = "game_item";
    SetDictValue<P::GameItemType>(itemId);
    SetDictValue<P::GameItemValue>(quantity);
    SetDictValue<P::GameItemContext>(context);
}

}  // namespace ZRAnalytics::Analytics
