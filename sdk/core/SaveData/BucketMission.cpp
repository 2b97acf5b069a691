/*
 * Defines the static pointer, initially null, and the GetBucket that the quest index accessors
 * use.
 */
#include "sdk/core/SaveData/BucketMission.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketMission* BucketMission::s_bucketmission = nullptr;

BucketMission* BucketMission::GetBucket() { return RegisteredBucket(s_bucketmission); }

}  // namespace ZRCore::SaveData
