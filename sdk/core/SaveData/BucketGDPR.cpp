/*
 * Static accessors of the consent records reach their bucket through this GetBucket and its
 * initially null pointer.
 */
#include "sdk/core/SaveData/BucketGDPR.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketGDPR* BucketGDPR::s_bucketgdpr = nullptr;

BucketGDPR* BucketGDPR::GetBucket() { return RegisteredBucket(s_bucketgdpr); }

}  // namespace ZRCore::SaveData
