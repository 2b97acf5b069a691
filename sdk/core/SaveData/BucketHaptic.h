#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// The haptics switch.
class BucketHaptic final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_HAPTIC_MANAGER";

    ZR_BUCKET_KEY(KeyBool, HAPTIC_ENABLED, "haptic_enabled", HapticEnabled)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketHaptic* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketHaptic* s_buckethaptic;
};

}  // namespace ZRCore::SaveData
