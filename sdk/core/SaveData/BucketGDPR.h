#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// Privacy consent records, per consent id.
class BucketGDPR final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "GDPR";

    // Sub-key: the consent id.
    ZR_BUCKET_SUBKEY(SubkeyBool, AGREED, "agreed_", Agreed)
    // Epoch milliseconds; sub-key: the consent id.
    ZR_BUCKET_SUBKEY(SubkeyLong, TIME_AGREED, "time_agreed_", TimeAgreed)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketGDPR* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketGDPR* s_bucketgdpr;
};

}  // namespace ZRCore::SaveData
