/*
 * Carries one rewarded-video request at a time from ShowRewardAd to its callback. ShowRewardAd
 * stores the callback and location, then hands the video to the current provider or leaves the
 * request pending behind the waiting overlay. Provider events, calls from that overlay and the
 * closing of the clear-ad overlay drive it on from there. A stored request ends through
 * CallRewardCallback, which empties m_adCallback, so a second ending finds nothing to call.
 * InitialiseProviders must run first, as it fills the waterfall and subscribes the handlers.
 */
#include "sdk/ads/systems/AdSystemRewardVideos.h"

#include <memory>
#include <utility>

#include "platform/engine/Guarded.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/UI/ClearAdPopUp.h"
#include "sdk/ads/UI/RewardAdBlocker.h"
#include "sdk/ads/providers/AdsProviderRewardedWaterfall.h"
#include "sdk/analytics/Events/AdNoFillSchema.h"
#include "sdk/analytics/Events/AdRewardSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/settings/GameSettings.h"

namespace ZRAds::Ads {

namespace {

using ZRCore::Debugging::Debugger;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

// Missing settings access or missing core settings count as a disabled overlay, so a request
// without fill then fails at once.
[[nodiscard]] bool IsBlockerEnabled() {
    const ZRCore::Umbrella::GameSettingsAccess* access = ZRCore::Umbrella::GameSettings();
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = access ? access->GetCoreSettings() : nullptr;
    return settings && settings->Ads().RewardAds().BlockerSettings().Enabled();
}

}  // namespace

// The delayed overlay routine runs on the persistent host and must not outlive the system.
AdSystemRewardVideos::~AdSystemRewardVideos() { StopOnRoutineHost(m_clearRVPopUpRoutine); }

// The events are static on AdsProviderBase, so one subscription to each serves the whole
// waterfall. Meant to run once: a second run would subscribe every handler again, and one reward
// would be counted twice.
void AdSystemRewardVideos::InitialiseProviders(const std::vector<AdsProviderBase*>& providers) {
    FillWaterfall<AdsProviderRewardedWaterfall>(providers);
    m_subscriptions.push_back(AdsProviderBase::OnRewardedVideoAdLoadedEvent().Subscribe([this] { OnLoaded(); }));
    m_subscriptions.push_back(
        AdsProviderBase::OnRewardedVideoAdStartedEvent().Subscribe([this](const CoreAdImpressionData&) { OnStarted(); }));
    m_subscriptions.push_back(AdsProviderBase::OnRewardedVideoAdShowFailedEvent().Subscribe(
        [this](int errorCode, const std::string& error) { OnShowFailed(errorCode, error); }));
    m_subscriptions.push_back(
        AdsProviderBase::OnRewardedVideoAdClickedEvent().Subscribe([this](const std::string&) { OnClicked(); }));
    m_subscriptions.push_back(AdsProviderBase::OnRewardedVideoAdRewardedEvent().Subscribe([this] { OnRewarded(); }));
    m_subscriptions.push_back(AdsProviderBase::OnRewardedVideoAdSkippedEvent().Subscribe([this] { OnSkipped(); }));
    m_initialised = true;
}

std::unique_ptr<ZRAnalytics::Analytics::AdSchema> AdSystemRewardVideos::GetNewAdSchema() {
    return std::make_unique<ZRAnalytics::Analytics::AdRewardSchema>(GetMediatorName(), m_currentAdLocation);
}

void AdSystemRewardVideos::SetAdUniqueIDToSchema(ZRAnalytics::Analytics::AdSchema& schema) {
    SetAdUniqueIDFrom(schema, &AdsProviderBase::GetCoreRewardImpressionData);
}

// Reports the rejection twice: the ad event carries only systemCause, while the analytics event
// adds mediatorCause and the location. Without analytics only the second report is dropped.
void AdSystemRewardVideos::SetRejectionCause(const std::string& systemCause, const std::string& mediatorCause) {
    const std::string adUnitType(AD_UNIT_TYPE_REWARD);
    AdEvents::SendAdDisplayFailedRejectionCauseEvent(adUnitType, systemCause);
    if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
        analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::AdNoFillSchema>(adUnitType, systemCause,
                                                                                    mediatorCause, m_currentAdLocation));
}

// A call before initialisation fails only the new callback and leaves the stored state untouched.
// After that the order matters: the old request is ended, the new callback stored, and the
// location and provider set for the handlers and RetryRewardVideo to read.
void AdSystemRewardVideos::ShowRewardAd(const std::string& location, std::function<void(VideoResult)> onFinish) {
    if (!m_initialised) {
        Log("ShowRewardAd() reward system is not initialised yet");
        Invoke(onFinish, VideoResult::Failed);
        return;
    }
    // The earlier requester would otherwise never hear back; its overlay timer goes with it.
    if (m_adCallback) CallRewardCallback(VideoResult::Failed);
    m_adCallback = std::move(onFinish);
    // Comes before the availability check because the no-fill branch looks at m_rewardAdBlocker to
    // decide whether the request can stay pending.
    ShowRewardAdBlocker();
    m_currentAdLocation = location;
    m_currentProviderInUse = m_providersWaterfall ? m_providersWaterfall->GetCurrentProviderInUse() : nullptr;

    // With the overlay up, this branch returns with m_adCallback still stored; a later retry, a
    // provider event or the overlay giving up ends the request.
    if (!m_currentProviderInUse || !m_currentProviderInUse->IsRewardedVideoAvailable(location)) {
        Log("ShowRewardAd() no fill");
        SetRejectionCause("", "NO_FILL");
        // Without the waiting overlay nothing would retry, so the request ends here.
        if (!m_rewardAdBlocker) FailWithoutVideo();
        return;
    }

    // A valid handle means a clear-ad timer is already waiting, so a second one is not started
    // beside it.
    if (!m_clearRVPopUpRoutine.IsValid()) {
        RemoveRewardAdBlocker();
        StartClearRVPopUpRoutine();
    }
    m_currentProviderInUse->ShowRewardedVideo(location, [this] { SendOstraneAdEvent(AdInteraction::SHOWN, 0); });
    SetAdShowing(true);
}

// Called by the waiting overlay. It reuses the location and provider stored by ShowRewardAd and
// does not choose a provider again, so it does nothing when that request found none. Availability
// is not checked here; a failed attempt comes back through OnShowFailed.
void AdSystemRewardVideos::RetryRewardVideo() {
    Log("RetryRewardVideo() location: " + m_currentAdLocation);
    if (!m_currentAdLocation.empty() && m_currentProviderInUse)
        m_currentProviderInUse->ShowRewardedVideo(m_currentAdLocation, nullptr);
}

void AdSystemRewardVideos::KillRewardAdBlocker() {
    Log("KillRewardAdBlocker()");
    FailWithoutVideo();
}

// The popup reference is dropped first because CallRewardCallback runs RemoveClearRVPopUp, which
// would otherwise call Remove() on a popup already closing. A reward event arriving afterwards is
// still counted, but finds no callback left.
void AdSystemRewardVideos::ClearRVAd() {
    m_clearRVPopUp = nullptr;  // it is closing itself
    RemoveRewardAdBlocker();
    CallRewardCallback(VideoResult::Finished);
    AdEvents::SendAdFailedShowEvent();
}

// Matters only while the waiting overlay is up. The overlay is told of the load before it is asked
// whether it has finished, and an unfinished one keeps the request pending.
void AdSystemRewardVideos::OnLoaded() {
    Log("Rewarded Ad - loaded event");
    if (!m_rewardAdBlocker) return;
    Log("Rewarded Ad - load event, reward ad blocker on.");
    m_rewardAdBlocker->AdLoaded();
    if (m_rewardAdBlocker->IsFinished()) {
        Log("Rewarded Ad - loaded event, rewardAdBlocker finished so removing.");
        // The overlay's time is up and nothing retries any more: the request ends as when it is killed.
        FailWithoutVideo();
    } else {
        Log("Rewarded Ad - load event failed, rewardAdBlocker not finished so no ending.");
    }
}

// Takes down only the waiting overlay. The callback and the clear-ad timer stay, since the video
// has yet to end.
void AdSystemRewardVideos::OnStarted() {
    Log("Rewarded Ad - started event ");
    OnAdStarted();
    RemoveRewardAdBlocker();
}

// Each failed attempt is reported, but not each one ends the request. Code 520 removes the overlay
// and gives FailedNoInternet, even if retry time is left. Another code with an unfinished overlay
// returns early, with the callback kept for the next attempt. Another code with a finished
// overlay, or with none, gives Failed.
void AdSystemRewardVideos::OnShowFailed(int errorCode, const std::string& error) {
    Log("Rewarded Ad - failed errorCode: " + std::to_string(errorCode) + ", desc: " + error);
    SendOstraneAdEvent(AdInteraction::FAILED, 0);
    VideoResult result = VideoResult::Failed;
    if (errorCode == ERROR_CODE_NO_INTERNET) {
        Log("Rewarded Ad - Failed, killing blocker as no internet.");
        RemoveRewardAdBlocker();
        result = VideoResult::FailedNoInternet;
    } else if (m_rewardAdBlocker) {
        m_rewardAdBlocker->AdShowFailed();
        Log("Rewarded Ad - Failed, reward ad blocker on.");
        if (!m_rewardAdBlocker->IsFinished()) {
            Log("Rewarded Ad - Failed, rewardAdBlocker not finished so no ending.");
            return;
        }
        Log("Rewarded Ad - Failed, rewardAdBlocker finished so removing.");
        RemoveRewardAdBlocker();
    }
    CallRewardCallback(result);
    Log("Reward Video Show Failed - " + error);
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemRewardVideos::OnClicked() {
    Log("Rewarded Ad - clicked ");
    SendOstraneAdEvent(AdInteraction::CLICKED, 0);
}

// The count and the shown events come before the callback, because a request made inside the
// callback would overwrite m_currentAdLocation. They run guarded, so a fault in a subscriber
// cannot keep the requester from its result.
void AdSystemRewardVideos::OnRewarded() {
    Log("Rewarded Ad - rewarded event ");
    SendOstraneAdEvent(AdInteraction::REWARDED, 0);
    RunGameCode([this] {
        CountRewardWatched();
        RaiseRewardAdShown();
    });
    CallRewardCallback(VideoResult::Finished);
}

// A skipped video also counts as watched and raises the same shown events as a rewarded one; only
// the result and the reported interaction differ.
void AdSystemRewardVideos::OnSkipped() {
    Log("Rewarded Ad - skipped event ");
    CountRewardWatched();
    SendOstraneAdEvent(AdInteraction::SKIPPED, 0);
    CallRewardCallback(VideoResult::Skipped);
    RunGameCode([this] { RaiseRewardAdShown(); });
}

// Leaves m_rewardAdBlocker null when the overlay is disabled, has no template or could not be
// shown; callers read that null as "nothing will retry". Init passes this object as the delegate
// through which the overlay calls RetryRewardVideo and KillRewardAdBlocker.
void AdSystemRewardVideos::ShowRewardAdBlocker() {
    // An overlay left by a superseded request would otherwise wait on for nobody.
    RemoveRewardAdBlocker();
    if (!IsBlockerEnabled() || !m_delegate || !m_delegate->GetRewardAdBlocker()) return;
    m_rewardAdBlocker = ZRCore::UI::PopUpBase::ShowPopup<UI::RewardAdBlocker>(m_delegate->GetRewardAdBlocker(), {},
                                                                             /*useCoreCanvas=*/false);
    if (m_rewardAdBlocker) m_rewardAdBlocker->Init(this);
}

// Does nothing without an overlay, so every ending may call it. Clearing the reference at once
// makes later checks see no overlay, although the object itself still exists.
void AdSystemRewardVideos::RemoveRewardAdBlocker() {
    if (!m_rewardAdBlocker) return;
    Log("RemoveRewardAdBlocker()");
    // The overlay lives on to the end of the frame; it must not act for this or a later request.
    m_rewardAdBlocker->ForgetDelegate();
    engine::Object::Destroy(m_rewardAdBlocker->gameObject());
    m_rewardAdBlocker = nullptr;
}

// Without a template no routine starts, the handle stays invalid, and the request can end only
// through provider events or a newer request.
void AdSystemRewardVideos::StartClearRVPopUpRoutine() {
    if (!m_delegate || !m_delegate->GetClearAdOverlay()) return;
    m_clearRVPopUpRoutine = RunOnRoutineHost(ShowClearRVPopUpAfterDelay());
}

engine::Routine AdSystemRewardVideos::ShowClearRVPopUpAfterDelay() {
    co_await engine::WaitForSecondsRealtime{RV_CLEAR_POP_UP_WAIT_TIME};
    // The wait is over, so the handle is cleared: RemoveClearRVPopUp must not stop the routine
    // that is now running, and the next request may start its own timer.
    m_clearRVPopUpRoutine = {};
    // Checked again because the delegate may have gone during the wait.
    if (!m_delegate) co_return;
    m_clearRVPopUp = ZRCore::UI::PopUpBase::ShowPopup<UI::ClearAdPopUp>(
        m_delegate->GetClearAdOverlay(), [this] { ClearRVAd(); }, /*useCoreCanvas=*/false);
}

// Covers both stages: a timer still waiting is stopped so that no popup appears later, and a popup
// already on screen is removed.
void AdSystemRewardVideos::RemoveClearRVPopUp() {
    StopOnRoutineHost(m_clearRVPopUpRoutine);
    if (!m_clearRVPopUp) return;
    Log("ClearRVPopUp - Destroying popup");
    m_clearRVPopUp->Remove();
    m_clearRVPopUp = nullptr;
}

// The popup, its timer and the showing flag are cleared before the callback runs. Done afterwards,
// this would wipe out the state of a new request made from inside the callback.
void AdSystemRewardVideos::CallRewardCallback(VideoResult result) {
    RemoveClearRVPopUp();
    SetAdShowing(false);
    // Emptied before the call, so a request made from inside the callback keeps its own.
    Invoke(std::exchange(m_adCallback, nullptr), result);
}

void AdSystemRewardVideos::Invoke(const std::function<void(VideoResult)>& callback, VideoResult result) {
    if (callback) engine::Guarded("AdSystemRewardVideos", "the requester's callback", [&] { callback(result); });
}

// Shared ending for no fill without an overlay, a killed overlay and a load that arrives after the
// overlay has finished. The failed-show event follows the callback.
void AdSystemRewardVideos::FailWithoutVideo() {
    RemoveRewardAdBlocker();
    CallRewardCallback(VideoResult::Failed);
    AdEvents::SendAdFailedShowEvent();
}

// All steps share one guard: a fault in the first skips the rest of them, but the caller carries
// on.
void AdSystemRewardVideos::RunGameCode(const std::function<void()>& steps) {
    engine::Guarded("AdSystemRewardVideos", "the game's reward handlers", steps);
}

// Without the core access or its stats manager the video simply goes uncounted.
void AdSystemRewardVideos::CountRewardWatched() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    if (ZRCore::Stats::UseStatsManager* stats = core ? core->GetUseStats() : nullptr) stats->BumpRewardsWatched();
}

// Raises the reward event first, then the general one, both with the location stored at the time
// of the call.
void AdSystemRewardVideos::RaiseRewardAdShown() const {
    AdEvents::SendRewardAdShownEvent(m_currentAdLocation);
    AdEvents::SendAdShownEvent(m_currentAdLocation);
}

}  // namespace ZRAds::Ads
