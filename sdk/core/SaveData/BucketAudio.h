#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// The music and sound-effect switches.
class BucketAudio final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "Audio";

    ZR_BUCKET_KEY(KeyBool, MUSIC_ENABLED, "MUSIC_ENABLED", MusicEnabled)
    ZR_BUCKET_KEY(KeyBool, SFX_ENABLED, "SFX_ENABLED", SfxEnabled)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketAudio* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketAudio* s_bucketaudio;
};

}  // namespace ZRCore::SaveData
