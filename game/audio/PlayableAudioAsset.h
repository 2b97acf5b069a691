#pragma once
// The settings of one clip on a timeline's audio track: the catalogue clip, whether it loops,
// whether it stops when the track has no clip left, and the game channel it plays on.

#include "game/audio/ProjectAudioChannels.h"
#include "platform/engine/records/Reflection.h"
#include "sdk/services/Audio/AudioClipReference.h"

struct PlayableAudioAsset {
    ZRAudio::AudioClipReference audio;
    bool looping = false;
    bool stopOnTrackEnd = false;
    ProjectAudioChannels::Channels channel = ProjectAudioChannels::Channels::CHANNEL_SFX;
    ZR_FIELDS(audio, looping, stopOnTrackEnd, channel)
};
