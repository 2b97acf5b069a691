/*
 * Carries one bank movement from its constructor to read-only accessors, on top of the join id and
 * creation-time parameters that the base constructor supplies before these fields are filled.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "bank_transaction": money earned, spent or overridden in the bank, with the new balance.
class BankTransactionSchema : public ClosedSchema {
public:
    static constexpr std::string_view EVENT_NAME = "bank_transaction";

    // Texts are taken by value and moved into the fields, so a caller passing temporaries pays for
    // no copy.
    BankTransactionSchema(std::string eventType, std::int32_t amount, std::int64_t total,
                          std::optional<std::string> context, std::string rewardType)
        : m_eventType(std::move(eventType)),
          m_amount(amount),
          m_total(total),
          m_context(std::move(context)),
          m_rewardType(std::move(rewardType)) {}

    [[nodiscard]] const std::string& EventType() const noexcept { return m_eventType; }
    [[nodiscard]] std::int32_t Amount() const noexcept { return m_amount; }
    // Wider than the amount: a balance may pass 2,147,483,647, the largest value the 32-bit amount
    // can hold.
    [[nodiscard]] std::int64_t Total() const noexcept { return m_total; }
    // No context and an empty context stay distinct here. The reference is valid only while the
    // event lives.
    [[nodiscard]] const std::optional<std::string>& Context() const noexcept { return m_context; }
    [[nodiscard]] const std::string& RewardType() const noexcept { return m_rewardType; }

private:
    std::string m_eventType;
    std::int32_t m_amount;
    std::int64_t m_total;
    std::optional<std::string> m_context;
    std::string m_rewardType;
};

}  // namespace ZRAnalytics::Analytics
