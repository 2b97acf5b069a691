#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// Whether the rating prompt has been shown.
class BucketRating final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_RATING";

    ZR_BUCKET_KEY(KeyBool, RATING_SHOWN, "RATING_SHOWN", RatingShown)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketRating* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return true; }

private:
    static BucketRating* s_bucketrating;
};

}  // namespace ZRCore::SaveData
