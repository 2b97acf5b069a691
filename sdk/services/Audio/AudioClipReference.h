#pragma once

#include "platform/engine/MediaAssets.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

namespace ZRAudio {

// A clip of the sound catalogue with the volume it plays at.
struct AudioClipReference {
    engine::ResourceRef<engine::AudioClip> audioClip;
    float volume = 1.0f;
    ZR_FIELDS(audioClip, volume)
};

}  // namespace ZRAudio
