#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// The revenue thresholds last reported to the attribution SDK.
class BucketAttribution final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_ATTRIBUTION";

    ZR_BUCKET_KEY(KeyBool, MIGRATED_TO_APPSFLYER, "migrated_to_appsflyer", MigratedToAppsflyer)
    ZR_BUCKET_KEY(KeyInt, LAST_AD_REVENUE_OVER_CENTS_THRESHOLD, "last_ad_revenue_over_cents_threshold",
                  LastAdRevenueOverCentsThreshold)
    ZR_BUCKET_KEY(KeyInt, LAST_FIRED_REVENUE_THRESHOLD, "last_fired_revenue_threshold", LastFiredRevenueThreshold)
    ZR_BUCKET_KEY(KeyBool, HAS_SENT_CONVERSION_EVENT, "has_sent_conversion_event", HasSentConversionEvent)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketAttribution* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketAttribution* s_bucketattribution;
};

}  // namespace ZRCore::SaveData
