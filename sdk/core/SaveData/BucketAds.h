#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// Counts and revenue of the ads watched.
class BucketAds final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_ADS";

    ZR_BUCKET_KEY(KeyInt, CUSTOM_FIREBASE_AD_COUNT, "custom_firebase_ad", CustomFirebaseAdCount)
    // USD.
    ZR_BUCKET_KEY(KeyFloat, TOTAL_INT_IMPRESSIONS_REVENUE, "total_int_impressions_revenue", TotalIntImpressionsRevenue)
    ZR_BUCKET_KEY(KeyInt, TOTAL_INT_IMPRESSIONS_WATCHED, "total_int_impressions_watched", TotalIntImpressionsWatched)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketAds* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return true; }

private:
    static BucketAds* s_bucketads;
};

}  // namespace ZRCore::SaveData
