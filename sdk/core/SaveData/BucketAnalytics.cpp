#include "sdk/core/SaveData/BucketAnalytics.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketAnalytics* BucketAnalytics::s_bucketanalytics = nullptr;

BucketAnalytics* BucketAnalytics::GetBucket() { return RegisteredBucket(s_bucketanalytics); }

}  // namespace ZRCore::SaveData
