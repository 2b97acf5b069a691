#pragma once

#include <string>
#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

// Prize-box keys and positions.
class BucketPrizeBox final : public ZRCore::SaveData::BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_PRIZE_BOX";

    // Keys collected since the last prize pop-up.
    ZR_BUCKET_KEY(ZRCore::KeyInt, PRIZE_BOX_KEYS, "prize_box_keys", PrizeBoxKeys)
    // The position in the prize order.
    ZR_BUCKET_KEY(ZRCore::KeyInt, PRIZE_BOX_CURRENT_INDEX, "prize_box_current_index", PrizeBoxCurrentIndex)
    // Chests opened.
    ZR_BUCKET_KEY(ZRCore::KeyInt, PRIZE_BOX_CHEST_INDEX, "prize_box_chest_index", PrizeBoxChestIndex)
    ZR_BUCKET_KEY(ZRCore::KeyBool, PRIZE_BOX_FIRST_ITEM_UNLOCKED, "prize_box_first_item_unlocked",
                  PrizeBoxFirstItemUnlocked)
    ZR_BUCKET_KEY(ZRCore::KeyList<std::string>, UNLOCKED_ITEMS, "prize_box_unlocked_items", UnlockedItems)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketPrizeBox* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketPrizeBox* s_bucket;
};
