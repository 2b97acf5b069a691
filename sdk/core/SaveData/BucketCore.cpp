/*
 * Defines the static pointer, null at start, that GetBucket passes to RegisteredBucket on every
 * call.
 */
#include "sdk/core/SaveData/BucketCore.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketCore* BucketCore::s_bucketcore = nullptr;

BucketCore* BucketCore::GetBucket() { return RegisteredBucket(s_bucketcore); }

}  // namespace ZRCore::SaveData
