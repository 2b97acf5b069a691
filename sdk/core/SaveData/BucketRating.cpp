/*
 * Supplies the rating accessors with their bucket by way of an initially null static pointer.
 */
#include "sdk/core/SaveData/BucketRating.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketRating* BucketRating::s_bucketrating = nullptr;

BucketRating* BucketRating::GetBucket() { return RegisteredBucket(s_bucketrating); }

}  // namespace ZRCore::SaveData
