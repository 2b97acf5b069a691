#pragma once
// The "city_money_pressed" event of a city-map coin: sent at once with the level and the amount
// the coin paid into the bank. It needs nothing of the map, so that a coin paid after the map has
// gone is reported as well as paid.

#include <cstdint>
#include <string_view>

class MoneyAnalytics {
public:
    static constexpr std::string_view EVENT_NAME = "city_money_pressed";

    MoneyAnalytics() = delete;

    static void OnCollect(std::int32_t amount);
};
