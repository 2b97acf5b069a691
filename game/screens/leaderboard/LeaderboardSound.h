#pragma once
// The leaderboard's sounds of the SDK's sound list, on the game's effects channel: forced, at once,
// at pitch 1. Nothing plays before the audio part of the facade exists.

#include "sdk/services/Audio/AudioSoundList.h"

class LeaderboardSound {
public:
    // A clip of the list's leaderboard block: &ZRAudio::AudioSoundList::LeaderboardBlock::gatchaSpin.
    using Clip = ZRAudio::AudioClipReference ZRAudio::AudioSoundList::LeaderboardBlock::*;

    LeaderboardSound() = delete;

    static void Play(Clip clip, bool looping);
    static void StopAll();
};
