#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// The market's bucket, registered by the market component.
class BucketProducts final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_PRODUCTS";

    // The key text ends in an underscore, yet no sub-key follows it.
    ZR_BUCKET_KEY(KeyInt, VIDEO_REWARD_KEY, "VIDEO_REWARD_KEY_", VideoRewardKey)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketProducts* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketProducts* s_bucketproducts;
};

}  // namespace ZRCore::SaveData
