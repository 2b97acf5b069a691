/*
 * Runs rewarded videos on top of the shared full-screen base and settles whether each closed video
 * is rewarded or skipped. OnRewarded and OnClosed each record their callback in a flag, and
 * whichever completes the pair calls GrantReward; a close without a reward starts a wait that ends
 * in Skip. GrantReward and Skip both reset the flags and the wait before they complete the
 * attempt, so the next video starts afresh.
 */
#include "sdk/ads/providers/ISRewardVideosProvider.h"

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/providers/AdsProviderIS.h"

namespace ZRAds::Ads {

using vendors::mediation::AdInfo;
using vendors::mediation::MediationSdk;

namespace {

constexpr ISFullScreenAdsProvider::Format REWARDED_VIDEO{
    MediationSdk::REWARDED_VIDEO,
    AdFormat::REWARD,
    "Reward video ad loaded successfully",
    "Reward video ad load failed",
    "Reward video ad opened",
    "Reward video ad clicked",
    "Reward video ad attempt completed",
    "Will not clear current Rewarded ad as it wasn't shown",
};

constexpr int VIDEO_WIDTH = 320;
constexpr int VIDEO_HEIGHT = 480;

ISLoadRoute RewardedVideoRoute() {
    return {vendors::headerbidding::AdFormat::Video,
            [](std::string slotId) {
                return vendors::headerbidding::AdRequest::Video(VIDEO_WIDTH, VIDEO_HEIGHT, std::move(slotId));
            },
            [] { return std::string(AdsProviderIS::HeaderBiddingKeys().RewardKey()); },
            [] { MediationSdk::LoadRewardedVideo(); },
            {}};
}

}  // namespace

// The base has already set up its part when this body runs; only the callbacks that decide how a
// video ends are subscribed here, before the first load starts.
ISRewardVideosProvider::ISRewardVideosProvider(AdsProviderIS& adsProvider)
    : ISFullScreenAdsProvider(adsProvider, REWARDED_VIDEO, RewardedVideoRoute(), MediationSdk::RewardedVideo()) {
    AdsProviderIS::Log("Initialising reward ads system");
    vendors::mediation::FullScreenCallbacks& callbacks = MediationSdk::RewardedVideo();
    Keep(callbacks.showFailed.Subscribe(
        [this](const vendors::mediation::MediationError& error, const AdInfo&) { OnShowFailed(error); }));
    Keep(callbacks.rewarded.Subscribe([this](const std::string&, const AdInfo& info) { OnRewarded(info); }));
    Keep(callbacks.closed.Subscribe([this](const AdInfo& info) { OnClosed(info); }));
    Start();
}

// Asked of the SDK each time, with no flag kept here, so load failures and cleared attempts need
// no hook of their own in this class.
bool ISRewardVideosProvider::IsAdReady() const { return MediationSdk::IsRewardedVideoAvailable(); }

void ISRewardVideosProvider::ShowAd(const std::string& placement) {
    m_currentAdLocation = placement;
    // Read once, so that the logged value is the one the decision uses.
    const bool ready = IsAdReady();
    AdsProviderIS::Log(std::string("Show reward video ad, adReady: ") + AdsProviderIS::BoolText(ready));
    if (!ready) return;
    AnnounceShow(placement);
    MediationSdk::ShowRewardedVideo(placement);
}

void ISRewardVideosProvider::LogLoad() const { AdsProviderIS::Log("Load reward video ad"); }

void ISRewardVideosProvider::RaiseLoadEvent() const { m_adsProvider.OnRewardedAdLoad(); }

void ISRewardVideosProvider::OnAdLoaded() { m_adsProvider.OnRewardedVideoAdLoaded(); }

void ISRewardVideosProvider::RaiseStartedEvents(const CoreAdImpressionData& impressionData) const {
    m_adsProvider.OnRewardedVideoAdStarted(impressionData);
}

void ISRewardVideosProvider::RaiseClickedEvent(const std::string& location) const {
    m_adsProvider.OnRewardedVideoAdClicked(location);
}

void ISRewardVideosProvider::OnShowFailed(const vendors::mediation::MediationError& error) {
    AdsProviderIS::Log("Reward video ad display failed, error: " + error.ToString());
    SetAdState(AdState::FAILED_TO_SHOW);
    AdEvents::SendFullscreenAdFinishedEvent(AdType::REWARD);
    m_adsProvider.OnRewardedVideoAdShowFailed(error.code, error.description);
    // Must come before CompleteAttempt, which replaces the pending wrapper with an empty one.
    m_adsProvider.SendCustomImpressionData(PendingImpressionData(), "error", false);
    CompleteAttempt();
}

void ISRewardVideosProvider::OnRewarded(const AdInfo& info) {
    AdsProviderIS::Log("Reward video ad rewarded, network: " + info.adNetwork);
    // A reward that comes after its video was counted as skipped belongs to that video: taken for
    // the next one, it would reward that one however it ends.
    if (!IsForPendingAd(info)) {
        AdsProviderIS::Log("Reward video ad rewarded for an ad no longer shown, ignored");
        return;
    }
    m_isAdRewarded = true;
    // With the close already in and its wait still running, the reward settles the video now.
    // Before the close, only the flag is set and OnClosed grants it.
    if (m_isAdClosed && m_skipWait.IsPending()) GrantReward();
}

void ISRewardVideosProvider::OnClosed(const AdInfo& info) {
    AdsProviderIS::Log("Reward video ad closed, network: " + info.adNetwork +
                       ", revenue: " + AdsProviderIS::RevenueText(info.revenue));
    m_isAdClosed = true;
    // For a close at 0 s: a reward that came earlier is granted here, one at 0.3 s is granted by
    // OnRewarded, and with none by 0.5 s Skip runs.
    if (m_isAdRewarded)
        GrantReward();
    else
        m_skipWait.Start(SKIP_WAIT_SECONDS, [this] { Skip(); });
}

// Matches by auction id. It is false while the wrapper holds no ad data, as after a completed
// attempt has replaced it, so a late reward finds nothing to match.
bool ISRewardVideosProvider::IsForPendingAd(const AdInfo& info) const {
    const std::optional<AdInfo>& pending = PendingImpressionData().GetImpressionData();
    return pending && pending->auctionId == info.auctionId;
}

void ISRewardVideosProvider::GrantReward() {
    SetAdState(AdState::CLOSED);
    AdEvents::SendFullscreenAdFinishedEvent(AdType::REWARD);
    m_adsProvider.OnRewardedVideoAdRewarded();
    // Done before CompleteAttempt starts the next load, so no flag of this video can count for the
    // next one.
    ForgetClosingCallbacks();
    CompleteAttempt();
}

void ISRewardVideosProvider::Skip() {
    AdEvents::SendFullscreenAdFinishedEvent(AdType::REWARD);
    m_adsProvider.OnRewardedVideoAdSkipped();
    ForgetClosingCallbacks();
    // A skipped video has closed too: left loaded (no impression reported) its attempt could never
    // complete, and no video would load again for the rest of the run.
    SetAdState(AdState::CLOSED);
    CompleteAttempt();
}

void ISRewardVideosProvider::ForgetClosingCallbacks() {
    m_isAdRewarded = false;
    m_isAdClosed = false;
    // Ends a wait still running when the reward came during it; otherwise Skip would follow the
    // grant for the same video.
    m_skipWait.Stop();
}

}  // namespace ZRAds::Ads
