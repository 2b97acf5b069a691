#pragma once
// When the prize box may give a cosmetic: the first once the opened-chest count reaches
// firstCosmeticUnlock, later ones every forceCosmeticAfterX chests. A cosmetic that is allowed
// starts the count again, so asking changes the saved state.

#include "sdk/settings/PrizeBoxSettings.h"

namespace ZRGameplay {

class CosmeticPrizeRule {
public:
    CosmeticPrizeRule() = delete;

    [[nodiscard]] static bool AllowsCosmeticNow(const ZRVorna::PrizeBoxSettings& settings);
};

}  // namespace ZRGameplay
