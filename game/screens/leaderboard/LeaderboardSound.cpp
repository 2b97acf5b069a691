/*
 * Resolves a member pointer into the leaderboard block of the sound list and plays that clip on
 * one fixed channel; StopAll addresses the channel and not a clip, so callers keep no handle.
 */
#include "game/screens/leaderboard/LeaderboardSound.h"

#include "game/audio/ProjectAudioChannels.h"
#include "game/facade/Zarrow.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"

namespace {

constexpr int CHANNEL = static_cast<int>(ProjectAudioChannels::Channels::CHANNEL_SFX);

}  // namespace

void LeaderboardSound::Play(Clip clip, bool looping) {
    const auto* audio = ZRCore::Umbrella::Audio();
    if (const ZRAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr)
        Zarrow::PlaySFX(&(sounds->leaderboard.*clip), 0, true, looping, {}, CHANNEL, 1.0f);
}

void LeaderboardSound::StopAll() { Zarrow::StopSFX(CHANNEL); }
