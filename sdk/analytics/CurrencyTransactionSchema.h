/*
 * Holds the five facts of one balance change, each stored by the constructor and read back through
 * a const accessor. There are no setters, so an instance keeps the values it was built with. The
 * two texts are returned by reference and stay valid only as long as the schema does.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "currency_transaction": a change of a currency balance of the market.
class CurrencyTransactionSchema : public ClosedSchema {
public:
    static constexpr std::string_view EVENT_NAME = "currency_transaction";

    // The numbers are written out, so reordering the names leaves the stored values as they are.
    enum class CurrencyType : std::int32_t { SOFT = 0, HARD = 1 };

    // Texts are taken by value and moved in, so a caller's temporary is not copied.
    CurrencyTransactionSchema(CurrencyType currencyType, std::string currencyCode, std::int64_t value,
                              std::int64_t newBalance, std::string description)
        : m_currencyType(currencyType),
          m_currencyCode(std::move(currencyCode)),
          m_value(value),
          m_newBalance(newBalance),
          m_description(std::move(description)) {}

    [[nodiscard]] CurrencyType GetCurrencyType() const noexcept { return m_currencyType; }
    [[nodiscard]] const std::string& CurrencyCode() const noexcept { return m_currencyCode; }
    [[nodiscard]] std::int64_t Value() const noexcept { return m_value; }
    [[nodiscard]] std::int64_t NewBalance() const noexcept { return m_newBalance; }
    [[nodiscard]] const std::string& Description() const noexcept { return m_description; }

private:
    CurrencyType m_currencyType;
    std::string m_currencyCode;
    std::int64_t m_value;
    std::int64_t m_newBalance;
    std::string m_description;
};

}  // namespace ZRAnalytics::Analytics
