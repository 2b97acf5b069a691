/*
 * Maps game events onto AudioPlayer channels: the helicopter loop has the background channel,
 * while the tick, spin-out and crash share the driving channel that ResetAudio stops. Each sound
 * asks for the catalogue anew when it is played, and a null one is skipped.
 */
#include "game/audio/GameAudio.h"

#include <cstdint>
#include <vector>

#include "game/audio/AudioPlayer.h"
#include "game/extensions/ListExtensions.h"

namespace {

using Channels = AudioPlayer::Channels;

// An empty list gives a reference without a clip, which plays nothing.
void PlayRandom(const std::vector<ZRAudio::AudioClipReference>& clips, std::uint64_t delay) {
    AudioPlayer::PlayClip(ListExtensions::GetRandom(clips), Channels::CHANNEL_DRIVING, false, delay);
}

}  // namespace

void GameAudio::ResetAudio() {
    AudioPlayer::Stop(Channels::CHANNEL_DRIVING);
    // Reopens the gate that HeliReticule closes on its first call; nothing else here clears it.
    m_heliGatekeeper = false;
}

void GameAudio::Helicopter() {
    if (const auto* sounds = AudioPlayer::SoundList())
        AudioPlayer::PlayClip(sounds->Helicopter, Channels::CHANNEL_BACKGROUND, true);
}

void GameAudio::HeliReticule() {
    if (m_heliGatekeeper) return;
    if (const auto* sounds = AudioPlayer::SoundList())
        AudioPlayer::PlayClip(sounds->ReticuleTick, Channels::CHANNEL_DRIVING, false);
    m_heliGatekeeper = true;
}

void GameAudio::CarSpinout() {
    if (const auto* sounds = AudioPlayer::SoundList()) PlayRandom(sounds->CarSpinout, 0);
}

void GameAudio::Crash() { PlayRandomCrash(0); }

void GameAudio::Roadblock() {
    CarSpinout();
    // 65000 samples at 44,100 a second are about 1.47 seconds.
    PlayRandomCrash(ROADBLOCK_CRASH_DELAY);
}

void GameAudio::PlayRandomCrash(std::uint64_t delay) {
    if (const auto* sounds = AudioPlayer::SoundList()) PlayRandom(sounds->CarCrash, delay);
}
