#pragma once
// The timeline track type "Audio": one PlayableAudioMixer per track over one PlayableAudio per
// clip, each clip's settings read as a PlayableAudioAsset.

#include <string_view>

class AudioTrackAsset {
public:
    static constexpr std::string_view TRACK_TYPE = "Audio";

    AudioTrackAsset() = delete;

    // Once, before any timeline with audio tracks plays.
    static void Register();
};
