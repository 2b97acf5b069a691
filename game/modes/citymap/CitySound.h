#pragma once
// The city map's one-shot sounds, from the catalogue AudioPlayer took: each plays once on the
// effects channel at full volume and pitch 1. Without a catalogue nothing plays. Main thread only.

#include "sdk/services/Audio/AudioSoundList.h"

class CitySound {
public:
    using Clip = ZRAudio::AudioClipReference ZRAudio::AudioSoundList::*;

    CitySound() = delete;

    static void PlayOnce(Clip clip);
};
