#pragma once

#include <cstdint>

namespace ZRMarket {

// Holds the catalogue's products and buys them with in-game currency.
class ProductManager {
public:
    // 2 is reserved.
    enum class PurchaseResult : std::int32_t { NONE = 0, SUCCESS = 1, CANNOT_AFFORD = 3, ERROR = 4 };
};

}  // namespace ZRMarket
