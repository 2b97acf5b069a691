#include "sdk/core/SaveData/BucketAudio.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

BucketAudio* BucketAudio::s_bucketaudio = nullptr;

BucketAudio* BucketAudio::GetBucket() { return RegisteredBucket(s_bucketaudio); }

}  // namespace ZRCore::SaveData
