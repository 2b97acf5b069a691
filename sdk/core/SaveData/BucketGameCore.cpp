/*
 * Holds the static pointer behind GetBucket, through which the static accessors read and write
 * progress.
 */
#include "sdk/core/SaveData/BucketGameCore.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketGameCore* BucketGameCore::s_bucketgamecore = nullptr;

BucketGameCore* BucketGameCore::GetBucket() { return RegisteredBucket(s_bucketgamecore); }

}  // namespace ZRCore::SaveData
