#pragma once

#include <string_view>

namespace ZRVorna {

// Codes of the catalogue's currencies.
struct Currencies {
    static constexpr std::string_view CURRENCY_COINS = "coin";
};

}  // namespace ZRVorna
