/*
 * The accessors' GetBucket hands the static pointer, null at first, to RegisteredBucket.
 */
#include "sdk/core/SaveData/BucketProducts.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketProducts* BucketProducts::s_bucketproducts = nullptr;

BucketProducts* BucketProducts::GetBucket() { return RegisteredBucket(s_bucketproducts); }

}  // namespace ZRCore::SaveData
