#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// Analytics events kept while they are unsent.
class BucketAnalyticsProviderLocalStorage final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE";

    ZR_BUCKET_KEY(KeyInt, ITEM_COUNT, "item_count", ItemCount)
    // One event as JSON text; sub-key: its index in decimal.
    ZR_BUCKET_SUBKEY(SubkeyString, ITEM_JSON, "item_json", ItemJson)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketAnalyticsProviderLocalStorage* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketAnalyticsProviderLocalStorage* s_bucketanalyticsproviderlocalstorage;
};

}  // namespace ZRCore::SaveData
