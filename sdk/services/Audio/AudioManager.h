#pragma once
// The SDK's sound service. It makes one audio channel per group of the game's mixer (the channel
// number is the group's position in the mixer's list), plays clips of the sound catalogue on them,
// and moves the mixer to the snapshot that the player's music and effects switches select: all,
// music only, effects only or none. A full-screen ad silences everything until it has been shown
// or has failed to show; loading completion, and every remote settings update after it, apply the
// switches again. Volumes fade on the persistent routine host. Main thread only.
//
// A channel number outside the channel list plays at the world origin through the engine, with no
// volume, pitch, loop or callback. Any other operation on such a number is a caller error: it is
// logged and does nothing (or answers null or 0).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioMixerSnapshot.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/maths/MathTypes.h"
#include "sdk/services/Audio/AudioChannel.h"
#include "sdk/services/Audio/AudioClipReference.h"
#include "sdk/services/Audio/AudioSoundList.h"

namespace ZRAudio {

class AudioManager {
public:
    // The systems the switches report in their "player_interaction" events.
    static constexpr std::string_view ANALYTICS_MUSIC = "Audio Music";
    static constexpr std::string_view ANALYTICS_SFX = "Audio SFX";
    static constexpr int CHANNEL_ONESHOT = -1;
    static constexpr int CHANNEL_MASTER = 0;
    static constexpr int CHANNEL_MUSIC = 1;
    static constexpr int CHANNEL_SFX = 2;
    static constexpr int CHANNEL_PROJECT_1 = 3;
    static constexpr int CHANNEL_PROJECT_2 = 4;
    static constexpr int CHANNEL_PROJECT_3 = 5;
    static constexpr int CHANNEL_PROJECT_4 = 6;
    static constexpr int CHANNEL_PROJECT_5 = 7;
    static constexpr int CHANNEL_PROJECT_6 = 8;
    static constexpr int CHANNEL_PROJECT_7 = 9;
    static constexpr int CHANNEL_PROJECT_8 = 10;
    static constexpr int CHANNEL_PROJECT_9 = 11;

    // The boot scene's audio assets. The manager reads them once, in Initialise: they are set in the
    // editor and never change, and the component that answers may go with the boot scene.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        [[nodiscard]] virtual std::shared_ptr<engine::AudioMixer> GetAudioMixer() const = 0;
        [[nodiscard]] virtual engine::AudioMixerSnapshot GetAllSnapshot() const = 0;
        [[nodiscard]] virtual engine::AudioMixerSnapshot GetNoneSnapshot() const = 0;
        [[nodiscard]] virtual engine::AudioMixerSnapshot GetMusicSnapshot() const = 0;
        [[nodiscard]] virtual engine::AudioMixerSnapshot GetSFXSnapshot() const = 0;
        [[nodiscard]] virtual std::shared_ptr<const ZRAudio::AudioSoundList> GetAudioSoundList() const = 0;

    protected:
        IDelegate() = default;
        IDelegate(const IDelegate&) = default;
        IDelegate& operator=(const IDelegate&) = default;
    };

    AudioManager() = default;
    // The handlers it subscribes refer to it.
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Subscribes to the ad and loading events and, with a delegate, builds the channels.
    void Initialise(const IDelegate* del);

    // delay: a start delay in samples at 44,100 a second. Nothing plays without a reference or clip.
    void Play(const AudioClipReference* clipRef, int channel, std::uint64_t delay, bool force, bool looping,
              std::function<void()> callback, float pitch);
    void PlayOneShot(const AudioClipReference* clip, int channel, float volume, float pitch);
    // At the world origin: the position is not used.
    void PlayClipAtPoint(const AudioClipReference* clip, const engine::Vector3& position);
    // Plays as Play does, then resumes from the channel's earlier playback position when the new clip
    // is that long.
    void PlaySFXFromLastPlaybackTime(const AudioClipReference* clipRef, int channel, std::uint64_t delay, bool force,
                                     bool looping, std::function<void()> callback, float pitch);
    void Stop(int channel);
    void SetLooping(int channel, bool looping);
    [[nodiscard]] AudioChannel* GetChannel(int channel) const;
    [[nodiscard]] engine::AudioSource* GetAudioSourceForChannel(int channel) const;
    // Sets the channel source's volume, fading over time seconds (at once for 0 or less). A new
    // change replaces a fade still running on the channel. The next play sets the volume again.
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void PauseChannel(int channel, float time);
    void UnpauseChannel(int channel, float time);
    // Seconds; 0 without a clip.
    [[nodiscard]] float GetTrackLength(const engine::AudioClip* clip) const;
    [[nodiscard]] float GetPlaybackTime(int channel) const;

    [[nodiscard]] const ZRAudio::AudioSoundList* AudioSoundList() const;
    // The same catalogue, for a holder that keeps it past the current call.
    [[nodiscard]] std::shared_ptr<const ZRAudio::AudioSoundList> SharedAudioSoundList() const;
    // A switch is on when the player's saved switch and the core settings' audio area both allow it.
    // Setting one stores the player's switch, applies the switches and reports the change.
    [[nodiscard]] bool SFXEnabled() const;
    void SetSFXEnabled(bool enabled);
    [[nodiscard]] bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);

    void MuteForAds();
    // Moves the mixer at once to the snapshot of the switches; while a full-screen ad shows it stays
    // silent.
    void UpdateChannels();

private:
    // The delegate's answers.
    struct Assets {
        std::shared_ptr<engine::AudioMixer> mixer;
        engine::AudioMixerSnapshot all;
        engine::AudioMixerSnapshot none;
        engine::AudioMixerSnapshot music;
        engine::AudioMixerSnapshot sfx;
        std::shared_ptr<const ZRAudio::AudioSoundList> soundList;
    };

    void BuildChannels();
    // The live channel of that number, or null.
    [[nodiscard]] AudioChannel* FindChannel(int channel) const;
    // As FindChannel, logging a caller error for a number outside the channel list.
    [[nodiscard]] AudioChannel* RequireChannel(int channel, std::string_view operation) const;
    void OnAdFinished();
    void OnLoadingCompleted();
    static engine::Routine FadeVolume(engine::Ref<engine::AudioSource> source, float volume, float time);

    std::optional<Assets> m_delegate;
    std::vector<engine::Ref<AudioChannel>> m_channels;
    std::vector<engine::Coroutine> m_volumeFades;  // by channel
    bool m_mutedForAd = false;
    ZRCore::Subscription m_adStartedShow;
    ZRCore::Subscription m_adShown;
    ZRCore::Subscription m_adFailedShow;
    ZRCore::Subscription m_loadingCompleted;
    ZRCore::Subscription m_settingsUpdated;
};

}  // namespace ZRAudio
