/*
 * Hands the timeline registry the mixer type first and the clip behaviour second, under an owned
 * copy of the track type's name.
 */
#include "game/audio/AudioTrackAsset.h"

#include <string>

#include "game/audio/PlayableAudio.h"
#include "game/audio/PlayableAudioMixer.h"
#include "platform/engine/timeline/TrackTypeRegistry.h"

void AudioTrackAsset::Register() {
    engine::timeline::TrackTypeRegistry::Register<PlayableAudioMixer, PlayableAudio>(std::string(TRACK_TYPE));
}
