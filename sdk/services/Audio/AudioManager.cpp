/*
 * Plays sounds on numbered channels, one for each mixer group, and decides through mixer snapshots
 * whether music and effects are heard. Initialise subscribes to the ad and loading events, copies
 * the delegate's assets and builds the channels; until then every channel index is unknown. A play
 * request goes to its channel, or plays as a bare clip when the index is unknown. The switches,
 * the settings updates and the end of an ad all meet in UpdateChannels, which picks the snapshot
 * unless an ad holds the sound muted.
 */
#include "sdk/services/Audio/AudioManager.h"

#include <string>
#include <utility>

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/analytics/Events/PlayerInteractionReport.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SaveData/BucketAudio.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/settings/GameSettingsEvents.h"

namespace ZRAudio {

namespace {

using ZRCore::Debugging::Debugger;
using ZRCore::SaveData::BucketAudio;

[[nodiscard]] std::shared_ptr<engine::AudioClip> ClipOf(const AudioClipReference* reference) {
    return reference ? reference->audioClip.Get() : nullptr;
}

// The core settings' audio area; none without core settings, which allows every kind of sound.
[[nodiscard]] std::optional<ZRGameSettings::Audio> CoreAudioSettings() {
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    return settings ? std::optional(settings->Audio()) : std::nullopt;
}

}  // namespace

// The delegate itself is not kept, only what its getters return at this moment, so assets it
// receives later do not reach the manager. The subscriptions come before the null check, and their
// handlers therefore test m_delegate themselves.
void AudioManager::Initialise(const IDelegate* del) {
    m_adStartedShow = ZRAds::Ads::AdEvents::AdStartedShow().Subscribe([this] { MuteForAds(); });
    m_adShown = ZRAds::Ads::AdEvents::AdShown().Subscribe([this](const std::string& /*location*/) { OnAdFinished(); });
    m_adFailedShow = ZRAds::Ads::AdEvents::AdFailedShow().Subscribe([this] { OnAdFinished(); });
    m_loadingCompleted =
        ZRCore::Loading::LoadingManager::OnLoadingCompleted().Subscribe([this] { OnLoadingCompleted(); });
    if (del == nullptr) return;
    m_delegate = Assets{del->GetAudioMixer(),    del->GetAllSnapshot(), del->GetNoneSnapshot(),
                        del->GetMusicSnapshot(), del->GetSFXSnapshot(), del->GetAudioSoundList()};
    BuildChannels();
}

void AudioManager::Play(const AudioClipReference* clipRef, int channel, std::uint64_t delay, bool force, bool looping,
                        std::function<void()> callback, float pitch) {
    // A reference without a clip ends here, and its callback is not called.
    if (!ClipOf(clipRef)) return;
    // Without a channel the clip still sounds, but delay, looping, pitch and callback belong to
    // the channel and do not apply. A caller waiting for the callback needs a valid index.
    if (auto* target = FindChannel(channel))
        target->Play(clipRef, delay, force, looping, std::move(callback), pitch);
    else
        PlayClipAtPoint(clipRef, engine::Vector3(0.0f));
}

void AudioManager::PlayOneShot(const AudioClipReference* clip, int channel, float volume, float pitch) {
    if (clip == nullptr) return;
    if (auto* target = FindChannel(channel))
        target->PlayOneShot(clip, volume, pitch);
    else
        PlayClipAtPoint(clip, engine::Vector3(0.0f));
}

void AudioManager::PlayClipAtPoint(const AudioClipReference* clip, const engine::Vector3& /*position*/) {
    if (auto audioClip = ClipOf(clip))
        engine::AudioSource::PlayClipAtPoint(std::move(audioClip), engine::Vector3(0.0f));
}

void AudioManager::PlaySFXFromLastPlaybackTime(const AudioClipReference* clipRef, int channel, std::uint64_t delay,
                                               bool force, bool looping, std::function<void()> callback, float pitch) {
    auto* target = FindChannel(channel);
    // Read before Play, which may put another clip on the source. At 12 seconds, a new clip of 30
    // seconds continues from 12, while one of 8 seconds begins at 0.
    const float position = target ? target->GetAudioSource()->time() : 0.0f;
    Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
    // Tested only after Play, so that an unknown channel still gets the fallback sound.
    if (target == nullptr) return;
    // A shorter clip than the one the position was taken from starts from its start.
    auto* source = target->GetAudioSource();
    if (source->clip() && position < source->clip()->length) source->SetTime(position);
}

void AudioManager::Stop(int channel) {
    if (auto* target = FindChannel(channel))
        target->Stop();
    else
        Debugger::Warning("Channel index out of range, no channel will stop", SharedSystems::AUDIO);
}

void AudioManager::SetLooping(int channel, bool looping) {
    if (auto* target = RequireChannel(channel, "SetLooping")) target->SetLooping(looping);
}

AudioChannel* AudioManager::GetChannel(int channel) const { return RequireChannel(channel, "GetChannel"); }

engine::AudioSource* AudioManager::GetAudioSourceForChannel(int channel) const {
    const auto* target = RequireChannel(channel, "GetAudioSourceForChannel");
    return target ? target->GetAudioSource() : nullptr;
}

// Changes the volume of the source, not the channel's base volume, so a later Play on the channel
// sets the source from the clip's volume and the base again.
void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time) {
    auto* target = RequireChannel(channel, "SetChannelVolumeInTime");
    if (target == nullptr) return;
    auto* host = ZRCore::Utils::CoroutineHelper::Instance();
    // The index is valid here: RequireChannel has accepted it, and BuildChannels sizes the fades
    // to match the channels.
    engine::Coroutine& fade = m_volumeFades[static_cast<std::size_t>(channel)];
    // The earlier fade on this channel has to end first, or both would write the same source's
    // volume each frame.
    if (host != nullptr) host->Stop(fade);
    fade = {};
    // Written as a negation so that a time that is not a number also sets the volume at once. The
    // same happens without a host, as nothing could run the fade.
    if (!(time > 0.0f) || host == nullptr)
        target->GetAudioSource()->SetVolume(volume);
    else
        fade = host->Run(FadeVolume(target->GetAudioSource(), volume, time));
}

void AudioManager::PauseChannel(int channel, float time) {
    if (auto* target = RequireChannel(channel, "PauseChannel")) target->Pause(time);
}

void AudioManager::UnpauseChannel(int channel, float time) {
    if (auto* target = RequireChannel(channel, "UnpauseChannel")) target->Unpause(time);
}

float AudioManager::GetTrackLength(const engine::AudioClip* clip) const { return clip ? clip->length : 0.0f; }

float AudioManager::GetPlaybackTime(int channel) const {
    const auto* target = RequireChannel(channel, "GetPlaybackTime");
    return target ? target->GetAudioSource()->time() : 0.0f;
}

// The pointer outlives the temporary shared_ptr because m_delegate holds the list as well. A
// caller that keeps the list should take SharedAudioSoundList instead.
const ZRAudio::AudioSoundList* AudioManager::AudioSoundList() const { return SharedAudioSoundList().get(); }

std::shared_ptr<const ZRAudio::AudioSoundList> AudioManager::SharedAudioSoundList() const {
    return m_delegate ? m_delegate->soundList : nullptr;
}

bool AudioManager::SFXEnabled() const {
    const auto audio = CoreAudioSettings();
    // The saved switch and the core settings must both allow effects. A switch that is on with
    // settings that forbid effects gives false, yet the saved value stays on and counts again once
    // the settings allow them.
    return BucketAudio::GetSfxEnabled(true) && (!audio || audio->EnableSFX());
}

void AudioManager::SetSFXEnabled(bool enabled) {
    // Saved before UpdateChannels, which reads the value back through SFXEnabled. During an ad the
    // choice is saved, but is heard only after the ad. The event reports the requested value, even
    // where the settings overrule it.
    BucketAudio::SetSfxEnabled(enabled);
    UpdateChannels();
    ZRAnalytics::Analytics::PlayerInteractionReport::SendToggled(std::string(ANALYTICS_SFX), enabled);
}

bool AudioManager::MusicEnabled() const {
    const auto audio = CoreAudioSettings();
    return BucketAudio::GetMusicEnabled(true) && (!audio || audio->EnableMusic());
}

void AudioManager::SetMusicEnabled(bool enabled) {
    BucketAudio::SetMusicEnabled(enabled);
    UpdateChannels();
    ZRAnalytics::Analytics::PlayerInteractionReport::SendToggled(std::string(ANALYTICS_MUSIC), enabled);
}

void AudioManager::MuteForAds() {
    // The flag stops UpdateChannels from bringing the sound back when a switch or the settings
    // change during the ad.
    m_mutedForAd = true;
    if (m_delegate) m_delegate->none.TransitionTo(0.0f);
}

void AudioManager::UpdateChannels() {
    if (!m_delegate || m_mutedForAd) return;
    const bool music = MusicEnabled();
    const bool sfx = SFXEnabled();
    // Music on with effects off selects the music snapshot; both off selects none.
    const auto& snapshot =
        music ? (sfx ? m_delegate->all : m_delegate->music) : (sfx ? m_delegate->sfx : m_delegate->none);
    snapshot.TransitionTo(0.0f);
}

void AudioManager::BuildChannels() {
    // With no mixer there are no channels, and plays fall back to the bare clip.
    if (!m_delegate->mixer) return;
    const auto groups = m_delegate->mixer->FindMatchingGroups("");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A channel's index is its group's position in this list, so callers' channel numbers
        // depend on the order of the mixer's groups. A group named Music at position 1 gives
        // "Music Channel (1)".
        auto* object = engine::GameObject::Create(ZRCore::Format("{0} Channel ({1})", groups[i].name(), i));
        // Keeps the channel's object, and with it the sound, across scene changes.
        engine::Object::DontDestroyOnLoad(object);
        auto* channel = object->AddComponent<AudioChannel>();
        channel->Init(groups[i]);
        m_channels.emplace_back(channel);
    }
    m_volumeFades.assign(m_channels.size(), {});
}

AudioChannel* AudioManager::FindChannel(int channel) const {
    // With three channels, 0 to 2 are valid, while -1 and 3 give null. The sign is tested before
    // the cast to an unsigned type.
    if (channel < 0 || static_cast<std::size_t>(channel) >= m_channels.size()) return nullptr;
    return m_channels[static_cast<std::size_t>(channel)].Get();
}

// For operations that have no fallback: an unknown index is logged under the operation's name, and
// the caller still has to handle the null.
AudioChannel* AudioManager::RequireChannel(int channel, std::string_view operation) const {
    auto* found = FindChannel(channel);
    if (found == nullptr)
        Debugger::Error(ZRCore::Format("AudioManager.{0}: there is no audio channel {1}", operation, channel));
    return found;
}

void AudioManager::OnAdFinished() {
    // Cleared before UpdateChannels, which would otherwise return at once and leave the game
    // silent. A failed ad passes through here too.
    m_mutedForAd = false;
    UpdateChannels();
}

void AudioManager::OnLoadingCompleted() {
    // Dropping the subscription makes this run for the first completed loading only, so the
    // settings are not subscribed to again at each later one.
    m_loadingCompleted.Reset();
    UpdateChannels();
    // A remote update after loading may change what the switches allow.
    m_settingsUpdated =
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { UpdateChannels(); });
}

engine::Routine AudioManager::FadeVolume(engine::Ref<engine::AudioSource> source, float volume, float time) {
    const float from = source->volume();
    // The timer starts at one frame's time, so the first step already moves the volume. From 1.0
    // to 0.2 over 2 seconds, a timer of 0.5 gives 1.0 - 0.8 * 0.25 = 0.8.
    for (float timer = engine::Time::deltaTime(); timer < time; timer += engine::Time::deltaTime()) {
        source->SetVolume(from + (volume - from) * engine::Mathf::Clamp01(timer / time));
        co_await engine::NextFrame{};
    }
    // The loop ends before the timer reaches the full time, so the exact target is set here. A
    // fade shorter than one frame skips the loop and comes straight to this line.
    source->SetVolume(volume);
}

}  // namespace ZRAudio
