/*
 * Gives game code a single entry to the SDK's ads, analytics, settings, text, audio, haptics,
 * rating and saving. Calls that need a part fetch it from Umbrella at that moment, and when it is
 * null they do nothing or return a neutral answer, so callers need no checks of their own before
 * calling. Delayed and repeated actions run as routines on the persistent host instead.
 */
#include "game/facade/Zarrow.h"

#include <utility>

#include "game/facade/PersistentRoutines.h"
#include "kit/Tweens/Tweens.h"
#include "platform/engine/maths/Random.h"
#include "sdk/ads/RewardAdRequest.h"
#include "sdk/analytics/Events/RewardAdOfferedSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/HapticsAccess.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/core/Umbrella/RatingAccess.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/services/Localisation/LocalisationManager.h"

using ZRCore::Umbrella;

namespace {

// The ads part when it reaches an ads manager; null otherwise, where a request would never answer.
Umbrella::AdsAccess* AnsweringAds() {
    Umbrella::AdsAccess* ads = Umbrella::Ads();
    return ads && ads->HasAdsManager() ? ads : nullptr;
}

// Lets callers leave a callback empty; an empty one is skipped rather than invoked.
void CallIfGiven(const Zarrow::Callback& callback) {
    if (callback) callback();
}

// Whether the info pop-up opened; without the core part, its UI or the pop-up's template it cannot.
bool OpenInfoPopUp(Zarrow::Callback closedCallback, const std::string& overrideBodyText) {
    Umbrella::CoreAccess* core = Umbrella::Core();
    return core && core->ShowPopUpInfo(std::move(closedCallback), overrideBodyText);
}

// The parameters are taken by value so that the coroutine keeps its own action after the caller
// has returned. With delay 1, repeatRate 2 and repetitions 3, the action runs at about 1, 3 and 5
// seconds and the routine ends at about 7.
engine::Routine InvokeRepeatingRoutine(Zarrow::Callback action, float delay, float repeatRate, int repetitions) {
    co_await engine::WaitForSeconds{delay};
    int remaining = repetitions;
    while (true) {
        action();
        --remaining;
        // The wait comes before the count is tested, so the routine stays alive for one more
        // interval after its last action.
        co_await engine::WaitForSeconds{repeatRate};
        // A count of 0 or fewer never reaches exactly 0: it repeats until stopped.
        if (remaining == 0) co_return;
    }
}

}  // namespace

void Zarrow::EnableBannerAds(bool enabled) {
    if (Umbrella::AdsAccess* ads = Umbrella::Ads()) ads->SetBannerAdsEnabled(enabled);
}

void Zarrow::ShowInterstitialAd(const std::string& location, Callback finished) {
    // Without an ads manager, finished runs at once, inside this call. Game flow that waits for it
    // therefore carries on, but callers must be ready for it to run before this function returns.
    if (Umbrella::AdsAccess* ads = AnsweringAds()) {
        ads->ShowInterstitialAd(location, std::move(finished));
        return;
    }
    CallIfGiven(finished);
}

void Zarrow::ShowRewardAd(const std::string& location, Callback success, Callback fail) {
    // Both callbacks move into the handler, which keeps them until the result arrives. One result
    // runs just one of them.
    ZRAds::Ads::RewardAdRequest::Show(
        location, [success = std::move(success), fail = std::move(fail)](ZRAds::Ads::VideoResult result) {
            // Any result but a finished ad leaves the reward unpaid.
            CallIfGiven(result == ZRAds::Ads::VideoResult::Finished ? success : fail);
        });
}

void Zarrow::IncreaseRewardAdOfferedCount() {
    Umbrella::AnalyticsAccess* analytics = Umbrella::Analytics();
    if (!analytics) return;
    auto* offered = analytics->GetOrJoinEvent<ZRAnalytics::Analytics::RewardAdOfferedSchema>();
    // The running count lives in the event, not here: an event that holds 2 is written back as 3.
    offered->SetOfferedCount(offered->OfferedCount() + 1);
}

// The result is null without the settings part, so callers test it before use.
std::shared_ptr<ZRFirebase::VornaGameSettings> Zarrow::GetGameSettings() {
    const Umbrella::VornaGameSettingsAccess* settings = Umbrella::VornaGameSettings();
    return settings ? settings->GetVornaGameSettings() : nullptr;
}

bool Zarrow::CheckCanPlay(Callback closeCallback) {
    Umbrella::CoreAccess* core = Umbrella::Core();
    // A missing core part counts as permission to play, so the game is not blocked by it;
    // closeCallback is not called in that case.
    return !core || core->CheckForConnectionToPlay(std::move(closeCallback));
}

bool Zarrow::IsInAirplaneMode() {
    const Umbrella::CoreAccess* core = Umbrella::Core();
    // Without the core part the answer is false, the same as for a device that is not in airplane
    // mode.
    return core && core->IsAirplaneMode();
}

std::string Zarrow::GetLocalisedText(const std::string& key) {
    const Umbrella::LocalisationAccess* localisation = Umbrella::Localisation();
    // Without the localisation part the caller gets the manager's own not-found text, so a string
    // comes back either way.
    return localisation ? localisation->GetLocalisedString(key)
                        : std::string(ZRLocalisation::Localisation::LocalisationManager::KEY_NOT_FOUND);
}

void Zarrow::LogUnformattableText(const std::string& key, const std::string& text, std::string_view reason) {
    ZRCore::Debugging::Debugger::Error("Localised text of " + key + " could not be formatted, shown as it is: \"" +
                                       text + "\" (" + std::string(reason) + ")");
}

void Zarrow::PlaySFX(const AudioClipReference* clipRef, std::uint64_t delay, bool force, bool looping, Callback onEnd,
                     int channel, float pitch) {
    // When there is no audio part, onEnd is not called either, so nothing that must happen can
    // hang on it.
    if (Umbrella::AudioAccess* audio = Umbrella::Audio())
        audio->PlaySFX(clipRef, delay, force, looping, std::move(onEnd), channel, pitch);
}

void Zarrow::PlayMusic(const AudioClipReference* clipRef, std::uint64_t delay, bool force, bool looping, Callback onEnd,
                       int channel, float pitch) {
    if (Umbrella::AudioAccess* audio = Umbrella::Audio())
        audio->PlayMusic(clipRef, delay, force, looping, std::move(onEnd), channel, pitch);
}

void Zarrow::PlayOneShotSFX(const AudioClipReference* clipRef, float volume, int channel, float pitch) {
    if (Umbrella::AudioAccess* audio = Umbrella::Audio()) audio->PlayOneShotSFX(clipRef, volume, channel, pitch);
}

void Zarrow::PlayRandomOneShotSFX(const std::vector<const AudioClipReference*>& clips, float volume, int channel,
                                  float pitch) {
    // Fixed values are passed as ranges whose two ends are equal, which leaves the clip as the
    // only random choice.
    PlayRandomOneShotSFX(clips, volume, volume, channel, pitch, pitch);
}

void Zarrow::PlayRandomOneShotSFX(const std::vector<const AudioClipReference*>& clips, float volumeMin, float volumeMax,
                                  int channel, float pitchMin, float pitchMax) {
    // An empty list has no valid index, so it has to be turned away before the draw below.
    if (clips.empty()) {
        ZRCore::Debugging::Debugger::Error("PlayRandomOneShotSFX needs at least one clip");
        return;
    }
    // The upper bound of the integer range is exclusive: three clips give index 0, 1 or 2.
    const int index = ZRCore::Random::Range(0, static_cast<int>(clips.size()));
    const AudioClipReference* clip = clips[static_cast<std::size_t>(index)];
    // Volume and pitch are drawn separately, so a louder play is not tied to a higher pitch.
    const float volume = ZRCore::Random::Range(volumeMin, volumeMax);
    const float pitch = ZRCore::Random::Range(pitchMin, pitchMax);
    PlayOneShotSFX(clip, volume, channel, pitch);
}

void Zarrow::StopSFX(int channel) {
    if (Umbrella::AudioAccess* audio = Umbrella::Audio()) audio->Stop(channel);
}

ZRAudio::AudioChannel* Zarrow::GetChannel(int channel) {
    const Umbrella::AudioAccess* audio = Umbrella::Audio();
    // Null means there is no audio part, so the result needs a check before use.
    return audio ? audio->GetChannel(channel) : nullptr;
}

void Zarrow::SetChannelVolume(int channel, float volume) {
    if (Umbrella::AudioAccess* audio = Umbrella::Audio()) audio->SetChannelVolume(channel, volume);
}

void Zarrow::SetChannelVolumeInTime(int channel, float volume, float time) {
    if (Umbrella::AudioAccess* audio = Umbrella::Audio()) audio->SetChannelVolumeInTime(channel, volume, time);
}

void Zarrow::TriggerHaptics(HapticType type) {
    if (Umbrella::HapticsAccess* haptics = Umbrella::Haptics()) haptics->Trigger(type);
}

void Zarrow::TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                 bool useRealTime, Callback onComplete) {
    // As with sounds, a missing haptics part means that onComplete is not called.
    if (Umbrella::HapticsAccess* haptics = Umbrella::Haptics())
        haptics->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime,
                              std::move(onComplete));
}

void Zarrow::RecordNewPlay() {
    const Umbrella::CoreAccess* core = Umbrella::Core();
    // Two things can be absent here, the core part and its stats manager; the play is recorded
    // only when both exist.
    if (ZRCore::Stats::UseStatsManager* useStats = core ? core->GetUseStats() : nullptr) useStats->RecordANewPlay();
}

void Zarrow::ShowRateUs() {
    if (Umbrella::RatingAccess* rating = Umbrella::Rating()) rating->TryShowRatingPopUp();
}

void Zarrow::ShowPopUpInfo(Callback closedCallback, const std::string& overrideBodyText) {
    OpenInfoPopUp(std::move(closedCallback), overrideBodyText);
}

void Zarrow::Save() {
    if (Umbrella::CoreAccess* core = Umbrella::Core()) core->SaveBucketData();
}

engine::Coroutine Zarrow::Invoke(Callback action, float delay) {
    // The action runs on the persistent host, so it can fire after the object that asked for it is
    // gone; whatever it captures has to live that long, or the returned handle has to be used to
    // stop it.
    return PersistentRoutines::Run(ZRGameplay::CoroutineUtils::Delay(delay, std::move(action)));
}

engine::Coroutine Zarrow::InvokeRepeating(Callback action, float delay, float repeatRate, int repetitions) {
    // The routine calls its action unchecked after the first delay, so an empty one is refused
    // here, before anything starts, and the caller gets an empty handle.
    if (!action) {
        ZRCore::Debugging::Debugger::Error("InvokeRepeating needs an action");
        return {};
    }
    return PersistentRoutines::Run(InvokeRepeatingRoutine(std::move(action), delay, repeatRate, repetitions));
}
