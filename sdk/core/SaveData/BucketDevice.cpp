/*
 * GetBucket answers whatever RegisteredBucket makes of the static pointer, which starts out null.
 */
#include "sdk/core/SaveData/BucketDevice.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketDevice* BucketDevice::s_bucketdevice = nullptr;

BucketDevice* BucketDevice::GetBucket() { return RegisteredBucket(s_bucketdevice); }

}  // namespace ZRCore::SaveData
