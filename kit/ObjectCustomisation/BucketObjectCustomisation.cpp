/*
 * Holds the static pointer through which GetBucket asks the save data layer for the registered
 * instance.
 */
#include "kit/ObjectCustomisation/BucketObjectCustomisation.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

BucketObjectCustomisation* BucketObjectCustomisation::s_bucket = nullptr;

BucketObjectCustomisation* BucketObjectCustomisation::GetBucket() { return ZRCore::SaveData::RegisteredBucket(s_bucket); }
