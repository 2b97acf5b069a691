#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// The device's country, tracking-permission answers, the social SDK's revenue threshold and the terms of use.
class BucketCore final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_CORE";

    ZR_BUCKET_KEY(KeyString, COUNTRY_CODE, "COUNTRY_CODE", CountryCode)
    ZR_BUCKET_KEY(KeyBool, IDFA_HARD_ANSWERED, "IDFA_HARD_ANSWERED", IdfaHardAnswered)
    ZR_BUCKET_KEY(KeyBool, IDFA_HARD_ACCEPTED, "IDFA_HARD_ACCEPTED", IdfaHardAccepted)
    ZR_BUCKET_KEY(KeyInt, LAST_FIRED_AD_REVENUE_EVENT_THRESHOLD, "LAST_FIRED_AD_REVENUE_EVENT_THRESHOLD",
                  LastFiredAdRevenueEventThreshold)
    ZR_BUCKET_KEY(KeyBool, TERMS_OF_USE_ACCEPTED, "TERMS_OF_USE_ACCEPTED", TermsOfUseAccepted)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketCore* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketCore* s_bucketcore;
};

}  // namespace ZRCore::SaveData
