#include "sdk/core/SaveData/BucketAnalyticsProviderLocalStorage.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketAnalyticsProviderLocalStorage* BucketAnalyticsProviderLocalStorage::s_bucketanalyticsproviderlocalstorage =
    nullptr;

BucketAnalyticsProviderLocalStorage* BucketAnalyticsProviderLocalStorage::GetBucket() {
    return RegisteredBucket(s_bucketanalyticsproviderlocalstorage);
}

}  // namespace ZRCore::SaveData
