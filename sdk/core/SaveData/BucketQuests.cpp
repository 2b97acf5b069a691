/*
 * Quest accessors get their bucket here, from a static pointer that starts null.
 */
#include "sdk/core/SaveData/BucketQuests.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketQuests* BucketQuests::s_bucketquests = nullptr;

BucketQuests* BucketQuests::GetBucket() { return RegisteredBucket(s_bucketquests); }

}  // namespace ZRCore::SaveData
