#include "sdk/core/SaveData/BucketAttribution.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketAttribution* BucketAttribution::s_bucketattribution = nullptr;

BucketAttribution* BucketAttribution::GetBucket() { return RegisteredBucket(s_bucketattribution); }

}  // namespace ZRCore::SaveData
