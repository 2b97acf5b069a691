/*
 * Hands the class's one static pointer to RegisteredBucket on each lookup.
 */
#include "kit/PrizeBox/BucketPrizeBox.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

BucketPrizeBox* BucketPrizeBox::s_bucket = nullptr;

BucketPrizeBox* BucketPrizeBox::GetBucket() { return ZRCore::SaveData::RegisteredBucket(s_bucket); }
