#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/settings/Requests/ServerObject.h"

namespace ZRVorna {

// The prize box: keys per level, the prize order and the cosmetics it unlocks.
struct PrizeBoxSettings : ZRServer::Requests::ServerObject<PrizeBoxSettings> {
    int giveKeyEveryX = 0;
    std::vector<int> prizeOrder;  // money amounts of successive prizes
    std::vector<std::string> cosmeticUnlockOrder;
    std::string adLocation;
    std::int64_t timeBeforeNoThanksAppears = 0;  // applied in whole seconds
    int forceCosmeticAfterX = 0;
    int repeatLastXPrizeOrder = 0;  // past the end of prizeOrder, this many last entries repeat
    bool enabled = false;
    int repeatLastCosmeticUnlockOrder = 0;
    float prizeOrderScalar = 1.0f;  // growth of a prize's amount per level
    int firstCosmeticUnlock = 0;    // box count at which the first cosmetic is due

    ZR_SERVER_FIELDS(giveKeyEveryX, prizeOrder, cosmeticUnlockOrder, adLocation, timeBeforeNoThanksAppears,
                     forceCosmeticAfterX, repeatLastXPrizeOrder, enabled, repeatLastCosmeticUnlockOrder,
                     prizeOrderScalar, firstCosmeticUnlock)
};

}  // namespace ZRVorna
