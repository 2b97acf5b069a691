#pragma once
// The game's facade over the SDK: ads by location, settings and connectivity checks, localised
// text, sound, haptics, the new-play record, the rating prompt, the info pop-up, saving, and timed
// invokes. A stateless forwarder: every call fetches what it needs from the SDK service facade
// again, and a service that is absent makes its call do nothing or answer a neutral value.
//
// Ad requests always answer: without an ads manager an interstitial's finished callback and a
// reward ad's fail callback run at once, because the screens wait for them to move on.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "platform/engine/Routine.h"
#include "sdk/services/Audio/AudioClipReference.h"
#include "sdk/services/Haptics/HapticType.h"

namespace ZRAudio {
class AudioChannel;
}
namespace ZRFirebase {
class VornaGameSettings;
}

class Zarrow {
public:
    using Callback = std::function<void()>;
    using AudioClipReference = ZRAudio::AudioClipReference;
    using HapticType = ZRHaptics::Haptics::HapticType;

    Zarrow() = delete;

    // Ads.
    static void EnableBannerAds(bool enabled);
    // finished runs once: after the ad, at once when none may or can show, and at once without an
    // ads manager. A new request first completes a pending one.
    static void ShowInterstitialAd(const std::string& location, Callback finished);
    // Exactly one of success and fail runs per request; success only after a fully watched ad.
    // Offline, the info pop-up opens and fail runs when it closes, or at once when it cannot open.
    static void ShowRewardAd(const std::string& location, Callback success, Callback fail);
    // One more reward ad offered to the player this session, on the open "ad_reward_offered" event.
    static void IncreaseRewardAdOfferedCount();

    // Settings and checks.
    // Null without the backend game-settings manager.
    [[nodiscard]] static std::shared_ptr<ZRFirebase::VornaGameSettings> GetGameSettings();
    // False when play must wait for a connection: the force-connection pop-up is then open and calls
    // closeCallback when it closes.
    static bool CheckCanPlay(Callback closeCallback);
    // No network reachability at all.
    [[nodiscard]] static bool IsInAirplaneMode();

    // Localised text of a dotted key in the current language; "-KEY NOT FOUND-" when it is missing.
    [[nodiscard]] static std::string GetLocalisedText(const std::string& key);
    // The localised text as a composite format ("{0}", "{1}" ...). A text that does not fit its
    // arguments is logged and answered unformatted, so a bad translation shows rather than throws.
    template <typename... Args>
    [[nodiscard]] static std::string GetLocalisedText(const std::string& key, const Args&... formatting) {
        std::string text = GetLocalisedText(key);
        try {
            return ZRCore::Format(text, formatting...);
        } catch (const ZRCore::FormatException& exception) {
            LogUnformattableText(key, text, exception.what());
            return text;
        }
    }

    // Sound; delay is in samples at 44,100 a second. Music and effects differ only by the channel.
    static void PlaySFX(const AudioClipReference* clipRef, std::uint64_t delay, bool force, bool looping,
                        Callback onEnd, int channel, float pitch);
    static void PlayMusic(const AudioClipReference* clipRef, std::uint64_t delay, bool force, bool looping,
                          Callback onEnd, int channel, float pitch);
    static void PlayOneShotSFX(const AudioClipReference* clipRef, float volume, int channel, float pitch);
    // A clip drawn uniformly from the list, which must hold one at least.
    static void PlayRandomOneShotSFX(const std::vector<const AudioClipReference*>& clips, float volume, int channel,
                                     float pitch);
    // The clip is drawn first, then the volume, then the pitch, each uniformly.
    static void PlayRandomOneShotSFX(const std::vector<const AudioClipReference*>& clips, float volumeMin,
                                     float volumeMax, int channel, float pitchMin, float pitchMax);
    static void StopSFX(int channel);
    [[nodiscard]] static ZRAudio::AudioChannel* GetChannel(int channel);
    static void SetChannelVolume(int channel, float volume);
    static void SetChannelVolumeInTime(int channel, float volume, float time);

    // Haptics.
    static void TriggerHaptics(HapticType type);
    // Pulses of one strength, timeBetweenHapticsBurst seconds apart.
    static void TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                    bool useRealTime, Callback onComplete);

    // Core services.
    static void RecordNewPlay();
    static void ShowRateUs();
    // A non-empty overrideBodyText replaces the pop-up's body text.
    static void ShowPopUpInfo(Callback closedCallback, const std::string& overrideBodyText = {});
    // Writes every changed save bucket now.
    static void Save();

    // Timed invokes on the SDK's persistent routine host, in scaled game time; the handle stops them
    // there. Invoke runs action once after delay. InvokeRepeating runs it after delay and then every
    // repeatRate seconds, repetitions times in all; 0 or fewer repeats until stopped. An empty
    // handle when the host cannot run routines or InvokeRepeating has no action.
    static engine::Coroutine Invoke(Callback action, float delay);
    static engine::Coroutine InvokeRepeating(Callback action, float delay, float repeatRate, int repetitions);

private:
    static void LogUnformattableText(const std::string& key, const std::string& text, std::string_view reason);
};
