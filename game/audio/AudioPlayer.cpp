#include "game/audio/AudioPlayer.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/config/GameplaySettings.h"
#include "game/facade/PersistentRoutines.h"
#include "game/facade/Zarrow.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/Random.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/services/GameCore/ZREase.h"

namespace {

using ZRAudio::AudioClipReference;
using ZRAudio::AudioSoundList;
using Channels = AudioPlayer::Channels;
using Action = std::function<void()>;
using ClipMember = AudioClipReference AudioSoundList::*;

// Watched, not owned: the catalogue ends with the audio manager that loaded it, and a sound asked
// for after that (a car still driving as its game ends) plays nothing rather than reading it.
std::weak_ptr<const AudioSoundList> s_audioList;
int s_collisionCounter = 0;
bool s_canPlayScannerStarted = true;
float s_currentPitchTime = 0.0f;

Action PlaysClip(ClipMember clip, Channels channel, bool looping) {
    return [clip, channel, looping] {
        if (const auto sounds = s_audioList.lock()) AudioPlayer::PlayClip((*sounds).*clip, channel, looping);
    };
}

// One action per sound, at the sound's value.
const std::array<Action, AudioPlayer::SOUND_COUNT>& AudioDictionary() {
    static const std::array<Action, AudioPlayer::SOUND_COUNT> s_audioDictionary{
        PlaysClip(&AudioSoundList::purchase, Channels::CHANNEL_UI, false),
        PlaysClip(&AudioSoundList::changeParts, Channels::CHANNEL_UI, false),
        PlaysClip(&AudioSoundList::switchTabs, Channels::CHANNEL_UI, false),
        PlaysClip(&AudioSoundList::correctChoice, Channels::CHANNEL_UI, false),
        PlaysClip(&AudioSoundList::incorrectChoice, Channels::CHANNEL_UI, false),
        PlaysClip(&AudioSoundList::neutralChoice, Channels::CHANNEL_UI, false),
        PlaysClip(&AudioSoundList::collectMoney, Channels::CHANNEL_UI, false),
        PlaysClip(&AudioSoundList::unlockNewAction, Channels::CHANNEL_UI, false),
        PlaysClip(&AudioSoundList::multiplyEarnings, Channels::CHANNEL_UI, false),
        &AudioPlayer::PlayScannerStarted,
        PlaysClip(&AudioSoundList::scanComplete, Channels::CHANNEL_UI, false),
        PlaysClip(&AudioSoundList::normalDriving3, Channels::CHANNEL_DRIVING, true),
        PlaysClip(&AudioSoundList::letGo, Channels::CHANNEL_EVENT, false),
        &AudioPlayer::PlayCollision,
        PlaysClip(&AudioSoundList::carSirens, Channels::CHANNEL_BACKGROUND, true),
        PlaysClip(&AudioSoundList::bankRobberCar, Channels::CHANNEL_EVENT, false),
        PlaysClip(&AudioSoundList::bankRobberRadio, Channels::CHANNEL_EVENT, false),
        PlaysClip(&AudioSoundList::helicopter, Channels::CHANNEL_EVENT, true),
        PlaysClip(&AudioSoundList::arrest, Channels::CHANNEL_EVENT, false),
        PlaysClip(&AudioSoundList::fine, Channels::CHANNEL_EVENT, false),
        PlaysClip(&AudioSoundList::acceptBribe, Channels::CHANNEL_EVENT, false),
        &AudioPlayer::LerpInterrogationDriveAwayPitch,
        PlaysClip(&AudioSoundList::carIdle, Channels::CHANNEL_DRIVING, false),
        PlaysClip(&AudioSoundList::dayComplete, Channels::CHANNEL_UI, false),
        PlaysClip(&AudioSoundList::randomShopCycle, Channels::CHANNEL_EVENT, true),
    };
    return s_audioDictionary;
}

}  // namespace

void AudioPlayer::Setup() {
    const ZRCore::Umbrella::AudioAccess* audio = ZRCore::Umbrella::Audio();
    s_audioList = audio ? audio->SharedAudioSoundList() : nullptr;
    // A game started again in the same process starts its sounds anew: the routines that would
    // free the scanner sound or end a pitch glide may have ended with the earlier game's host.
    s_collisionCounter = 0;
    s_canPlayScannerStarted = true;
    s_currentPitchTime = 0.0f;
}

const ZRAudio::AudioSoundList* AudioPlayer::SoundList() noexcept { return s_audioList.lock().get(); }

void AudioPlayer::Play(Sounds sound) {
    const int index = static_cast<int>(sound);
    if (index < 0 || index >= SOUND_COUNT) {
        ZRCore::Debugging::Debugger::Error(ZRCore::Format("AudioPlayer has no sound {0}", index));
        return;
    }
    AudioDictionary()[static_cast<std::size_t>(index)]();
}

void AudioPlayer::Stop(Channels channel) { Zarrow::StopSFX(static_cast<int>(channel)); }

void AudioPlayer::PlayClip(const ZRAudio::AudioClipReference& clip, Channels channel, bool looping,
                           std::uint64_t delay) {
    Zarrow::PlaySFX(&clip, delay, true, looping, nullptr, static_cast<int>(channel), 1.0f);
}

void AudioPlayer::EnableAudio(bool enabled) {
    SetMixerParameter(VOLUME_PARAMETER, enabled ? VOLUME_ON_DB : VOLUME_OFF_DB);
}

void AudioPlayer::UpdateDrivingPitch(float value) { SetMixerParameter(DRIVING_PITCH_PARAMETER, value); }

void AudioPlayer::UpdateCarAudio(float speed) {
    const GameplaySettings& settings = GameplaySettings::Instance();
    // An empty speed range answers 0 rather than dividing by zero: the lowest pitch at every speed.
    const float t = engine::Mathf::InverseLerp(settings.audioMinSpeed, settings.audioMaxSpeed, speed);
    UpdateDrivingPitch(settings.audioMinDrivingPitch +
                       t * (settings.audioMaxDrivingPitch - settings.audioMinDrivingPitch));
}

void AudioPlayer::PlayPullOver() {
    const auto sounds = s_audioList.lock();
    if (!sounds) return;
    static constexpr std::array<ClipMember, 3> PULL_OVER{&AudioSoundList::pullOver1, &AudioSoundList::pullOver2,
                                                         &AudioSoundList::pullOver3};
    const auto pick = static_cast<std::size_t>(ZRCore::Random::Range(0, static_cast<int>(PULL_OVER.size())));
    PlayClip((*sounds).*PULL_OVER[pick], Channels::CHANNEL_EVENT, false);
}

void AudioPlayer::PlayCollision() {
    static constexpr std::array<ClipMember, 3> COLLISIONS{&AudioSoundList::collision1, &AudioSoundList::collision2,
                                                          &AudioSoundList::collision3};
    const ClipMember clip = COLLISIONS[static_cast<std::size_t>(s_collisionCounter % 3)];
    // Wraps before the int would overflow into a negative index.
    s_collisionCounter = (s_collisionCounter + 1) % 3;
    if (const auto sounds = s_audioList.lock()) PlayClip((*sounds).*clip, Channels::CHANNEL_EVENT, false);
}

void AudioPlayer::PlayScannerStarted() {
    if (!s_canPlayScannerStarted) return;
    s_canPlayScannerStarted = false;
    if (const auto sounds = s_audioList.lock()) PlayClip(sounds->scanStarted, Channels::CHANNEL_UI, false);
    const engine::Coroutine wait = Zarrow::Invoke([] { s_canPlayScannerStarted = true; }, SCANNER_STARTED_WAIT);
    // Without a routine host the flag would never come back and the scanner would stay silent.
    if (!wait.IsValid()) s_canPlayScannerStarted = true;
}

void AudioPlayer::LerpInterrogationDriveAwayPitch() { (void)PersistentRoutines::Run(DriveAwayPitch()); }

engine::Routine AudioPlayer::DriveAwayPitch() {
    // Copies: the tuning record may be replaced while the glide runs.
    const GameplaySettings& settings = GameplaySettings::Instance();
    const float from = settings.interrogationIdlePitch;
    const float to = settings.interrogationDriveAwayPitch;
    const float duration = settings.interrogationPitchLerpTime;
    // A glide of no length would ease at an infinite fraction; it goes straight to its end.
    while (duration > 0.0f && duration >= s_currentPitchTime) {
        s_currentPitchTime += engine::Time::deltaTime();
        UpdateDrivingPitch(from + ZRGameCore::ZREase::EaseInOutSine(s_currentPitchTime / duration) * (to - from));
        co_await engine::NextFrame{};
    }
    s_currentPitchTime = 0.0f;
    UpdateDrivingPitch(to);
}

void AudioPlayer::SetMixerParameter(const char* name, float value) {
    const auto sounds = s_audioList.lock();
    if (!sounds) return;
    const auto mixer = sounds->audioMixer.Get();
    // The mixer logs a name it does not expose.
    if (mixer) (void)mixer->SetFloat(name, value);
}
