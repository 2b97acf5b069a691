/*
 * Tests the saved chest count against two thresholds, with the saved first-item flag choosing
 * which one applies.
 */
#include "kit/PrizeBox/CosmeticPrizeRule.h"

#include "kit/PrizeBox/BucketPrizeBox.h"

namespace ZRGameplay {

bool CosmeticPrizeRule::AllowsCosmeticNow(const ZRVorna::PrizeBoxSettings& settings) {
    bool allowed = false;
    if (BucketPrizeBox::GetPrizeBoxChestIndex(0) >= settings.firstCosmeticUnlock &&
        !BucketPrizeBox::GetPrizeBoxFirstItemUnlocked(false)) {
        BucketPrizeBox::SetPrizeBoxFirstItemUnlocked(true);
        BucketPrizeBox::SetPrizeBoxChestIndex(0);
        allowed = true;
    }
    // After a first unlock this reads count 0, so with forceCosmeticAfterX at 3 it fails and
    // allowed carries the true.
    if (BucketPrizeBox::GetPrizeBoxChestIndex(0) >= settings.forceCosmeticAfterX &&
        BucketPrizeBox::GetPrizeBoxFirstItemUnlocked(false)) {
        BucketPrizeBox::SetPrizeBoxChestIndex(0);
        return true;
    }
    return allowed;
}

}  // namespace ZRGameplay
