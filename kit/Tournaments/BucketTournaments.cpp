/*
 * Finds the tournament bucket through RegisteredBucket, which is handed the static pointer.
 */
#include "kit/Tournaments/BucketTournaments.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

BucketTournaments* BucketTournaments::s_bucket = nullptr;

BucketTournaments* BucketTournaments::GetBucket() { return ZRCore::SaveData::RegisteredBucket(s_bucket); }
