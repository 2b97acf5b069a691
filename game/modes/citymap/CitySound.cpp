/*
 * Points at the chosen clip inside AudioPlayer's sound list and passes that address to Zarrow,
 * copying no clip reference.
 */
#include "game/modes/citymap/CitySound.h"

#include "game/audio/AudioPlayer.h"
#include "game/facade/Zarrow.h"

void CitySound::PlayOnce(Clip clip) {
    const ZRAudio::AudioSoundList* sounds = AudioPlayer::SoundList();
    if (!sounds) return;
    Zarrow::PlayOneShotSFX(&(sounds->*clip), 1.0f, static_cast<int>(ProjectAudioChannels::Channels::CHANNEL_SFX),
                           1.0f);
}
