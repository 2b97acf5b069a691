/*
 * Defines the pointer that GetBucket fills on its first successful lookup and answers from
 * afterwards.
 */
#include "sdk/core/SaveData/BucketUseStats.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketUseStats* BucketUseStats::s_bucketusestats = nullptr;

BucketUseStats* BucketUseStats::GetBucket() { return RegisteredBucket(s_bucketusestats); }

}  // namespace ZRCore::SaveData
