/*
 * Holds one grant in plain members, set at construction and read through const accessors. The
 * constructor puts nothing in the parameter dictionary, so code handling this event takes its
 * values from the accessors and its name from EVENT_NAME.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "game_item": items granted to the player.
class GameItemSchema : public ClosedSchema {
public:
    static constexpr std::string_view EVENT_NAME = "game_item";

    GameItemSchema(std::string itemId, int quantity, std::string context)
        : m_itemId(std::move(itemId)), m_quantity(quantity), m_context(std::move(context)) {}

    [[nodiscard]] const std::string& ItemId() const noexcept { return m_itemId; }
    [[nodiscard]] int Quantity() const noexcept { return m_quantity; }
    [[nodiscard]] const std::string& Context() const noexcept { return m_context; }

private:
    std::string m_itemId;
    int m_quantity;
    std::string m_context;
};

}  // namespace ZRAnalytics::Analytics
