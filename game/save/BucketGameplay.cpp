/*
 * Keeps the one pointer behind GetBucket and leaves filling it to RegisteredBucket.
 */
#include "game/save/BucketGameplay.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

BucketGameplay* BucketGameplay::s_bucket = nullptr;

BucketGameplay* BucketGameplay::GetBucket() { return ZRCore::SaveData::RegisteredBucket(s_bucket); }
