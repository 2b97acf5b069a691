#pragma once
// The "shop_cosmetic" event of an unlocked cosmetic item: fill the fields, then Close sends it
// with the current level and stage.

#include <cstdint>
#include <string>

namespace ZRGameplay {

struct ShopCosmeticAnalytics {
    std::string categoryClientID;
    std::string itemClientID;
    std::int32_t cost = 0;
    std::int32_t balance = 0;  // what remains in the default currency
    bool isRewardVideo = false;
    bool isRandomUnlock = false;

    void Close() const;
};

}  // namespace ZRGameplay
