/*
 * Defines the initially null static pointer and the GetBucket that the haptics accessors call.
 */
#include "sdk/core/SaveData/BucketHaptic.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketHaptic* BucketHaptic::s_buckethaptic = nullptr;

BucketHaptic* BucketHaptic::GetBucket() { return RegisteredBucket(s_buckethaptic); }

}  // namespace ZRCore::SaveData
