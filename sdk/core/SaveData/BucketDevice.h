#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// Facts about this installation on this device.
class BucketDevice final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_DEVICE";

    // Made once and kept.
    ZR_BUCKET_KEY(KeyString, VENDOR_ID, "vendor_id", VendorId)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketDevice* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketDevice* s_bucketdevice;
};

}  // namespace ZRCore::SaveData
