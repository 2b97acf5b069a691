#pragma once
// The sounds of the SDK's widgets and pop-ups: a clip of the sound catalogue played on the effects
// channel, forced, once, at pitch 1. Nothing plays before the audio part of the facade exists or
// when the catalogue has no such clip. Main thread only.

#include "sdk/services/Audio/AudioClipReference.h"
#include "sdk/services/Audio/AudioSoundList.h"

namespace ZRUserInterface {

class UISound {
public:
    // A clip of the catalogue: &ZRAudio::AudioSoundList::ButtonPositive.
    using Clip = ZRAudio::AudioClipReference ZRAudio::AudioSoundList::*;

    UISound() = delete;

    // True when the clip was played.
    static bool Play(Clip clip);
    // Stops what plays on the effects channel.
    static void Stop();
};

}  // namespace ZRUserInterface
