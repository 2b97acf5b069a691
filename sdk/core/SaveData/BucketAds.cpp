#include "sdk/core/SaveData/BucketAds.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketAds* BucketAds::s_bucketads = nullptr;

BucketAds* BucketAds::GetBucket() { return RegisteredBucket(s_bucketads); }

}  // namespace ZRCore::SaveData
