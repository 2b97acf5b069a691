#pragma once

#include <string>
#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

// The cosmetics manager's unavailable items.
class BucketObjectCustomisation final : public ZRCore::SaveData::BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_ZR_OBJECT_CUSTOMISATION";

    // Stored as "unavailble_items", as stored files have it. Sub-key: the category's client id.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyList<std::string>, UNAVAILABLE_ITEMS, "unavailble_items", UnavailableItems)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketObjectCustomisation* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketObjectCustomisation* s_bucket;
};
