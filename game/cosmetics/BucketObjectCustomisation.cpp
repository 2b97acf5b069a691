/*
 * Defines the static pointer, null at program start, that GetBucket hands to RegisteredBucket on
 * each call.
 */
#include "game/cosmetics/BucketObjectCustomisation.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace LegacyObjectCustomisation {

BucketObjectCustomisation* BucketObjectCustomisation::s_bucket = nullptr;

BucketObjectCustomisation* BucketObjectCustomisation::GetBucket() { return ZRCore::SaveData::RegisteredBucket(s_bucket); }

}  // namespace LegacyObjectCustomisation
