/*
 * Keeps the shared pointer that GetBucket passes to RegisteredBucket on each call.
 */
#include "game/save/BucketLeaderboard.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

BucketLeaderboard* BucketLeaderboard::s_bucket = nullptr;

BucketLeaderboard* BucketLeaderboard::GetBucket() { return ZRCore::SaveData::RegisteredBucket(s_bucket); }
