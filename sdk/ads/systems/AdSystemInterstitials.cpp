/*
 * Carries one interstitial request at a time from the show rules to the requester's callback.
 * TryToShowInterstitial supersedes whatever is pending, asks the cool-down manager, then goes
 * through the ad-break pop-up or straight to ShowInterstitialAd, which hands the ad to the
 * provider. The outcome comes back through the provider's static events or the closing of the
 * clear-ad overlay. Two states are kept apart: m_adCallback says that a request is pending,
 * m_adOnScreenLocation that an ad is on screen, and either may outlive the other.
 * InitialiseProviders has to run first.
 */
#include "sdk/ads/systems/AdSystemInterstitials.h"

#include <utility>

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/maths/Random.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/UI/ClearAdPopUp.h"
#include "sdk/ads/UI/IAdBreakPopup.h"
#include "sdk/ads/providers/AdsProviderInterstitialWaterfall.h"
#include "sdk/ads/systems/AdRejectionCauses.h"
#include "sdk/ads/systems/InterstitialLocationLookup.h"
#include "sdk/analytics/Events/AdInterstitialSchema.h"
#include "sdk/analytics/Events/AdNoFillSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace ZRAds::Ads {

namespace {

using ZRCore::Format;
using ZRCore::Debugging::Debugger;
using ZRCore::UI::PopUpBase;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

// The requester's fault must not stop the system: it is logged and the system goes on.
void InvokeGuarded(const std::function<void()>& callback) {
    if (callback) engine::Guarded("AdSystemInterstitials", "the requester's callback", callback);
}

}  // namespace

// The overlay's routine runs on the persistent host and must not resume into a destroyed system.
AdSystemInterstitials::~AdSystemInterstitials() { StopClearPopUpRoutine(); }

// m_initialised goes last because it guards the cool-down manager and the waterfall:
// CanShowInterstitial and TryToShowInterstitial test it before they dereference either. Call this
// once per system, as each call adds another set of provider subscriptions and one finished ad
// would then be counted twice.
void AdSystemInterstitials::InitialiseProviders(const std::vector<AdsProviderBase*>& providers) {
    m_adsCoolDownManager = std::make_unique<AdsCoolDownManager>();
    FillWaterfall<AdsProviderInterstitialWaterfall>(providers);
    SubscribeToEvents();
    m_initialised = true;
}

void AdSystemInterstitials::SubscribeToEvents() {
    // One-shot: m_isGameStarted never goes back to false, so the handler drops its own
    // subscription after the first stage.
    m_gameStageStarted = ZRGameCore::Events::GameCoreEvents::GameStageStarted().Subscribe([this] {
        m_isGameStarted = true;
        Log("SPLASH - Game has started. No Int on Splash will be shown. ");
        m_gameStageStarted.Reset();
    });
    // Each ready event is a fresh chance for the splash ad until TryShowSplashAd has made its one
    // attempt.
    m_providerEvents.push_back(AdsProviderBase::OnInterstitialAdReadyEvent().Subscribe([this] {
        Log("Interstitial Ad - ready event");
        TryShowSplashAd();
    }));
    // A failed load ends the pending request just as a failed show does, but sends no failed-show
    // event.
    m_providerEvents.push_back(AdsProviderBase::OnInterstitialAdLoadFailedEvent().Subscribe([this](const std::string& error) {
        Log("Interstitial Ad - load fail event, error: " + error);
        EndShownInterstitial();
    }));
    m_providerEvents.push_back(
        AdsProviderBase::OnInterstitialAdShowSucceededEvent().Subscribe([] { Log("Interstitial Ad - show succeeded event"); }));
    m_providerEvents.push_back(AdsProviderBase::OnInterstitialAdShowFailedEvent().Subscribe([this](const std::string& error) {
        Log("Interstitial Ad - show fail event, error: " + error);
        EndShownInterstitial();
        AdEvents::SendAdFailedShowEvent();
    }));
    m_providerEvents.push_back(AdsProviderBase::OnInterstitialAdClickedEvent().Subscribe(
        [this](const std::string&) { SendOstraneAdEvent(AdInteraction::CLICKED, 0); }));
    m_providerEvents.push_back(
        AdsProviderBase::OnInterstitialAdStartedEvent().Subscribe([this](const CoreAdImpressionData&) { OnAdStarted(); }));
    m_providerEvents.push_back(AdsProviderBase::OnInterstitialAdFinishedEvent().Subscribe(
        [this](const std::optional<std::string>&) { OnInterstitialAdFinished(); }));
}

std::unique_ptr<ZRAnalytics::Analytics::AdSchema> AdSystemInterstitials::GetNewAdSchema() {
    // Takes the location as it stands at the call, so m_currentAdLocation must already be that of
    // the ad being reported.
    return std::make_unique<ZRAnalytics::Analytics::AdInterstitialSchema>(GetMediatorName(), m_currentAdLocation);
}

void AdSystemInterstitials::SetAdUniqueIDToSchema(ZRAnalytics::Analytics::AdSchema& schema) {
    SetAdUniqueIDFrom(schema, &AdsProviderBase::GetCoreInterstitialImpressionData);
}

// Reports one refusal in two places: the ad event carries only the system cause, the no-fill
// schema both causes and the location. A refusal by the rules fills systemCause and leaves
// mediatorCause empty; a provider without an ad does the reverse. Without analytics only the first
// report goes out.
void AdSystemInterstitials::SetRejectionCause(const std::string& systemCause, const std::string& mediatorCause) {
    const std::string adUnitType(AD_UNIT_TYPE_INTERSTITIAL);
    AdEvents::SendAdDisplayFailedRejectionCauseEvent(adUnitType, systemCause);
    if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
        analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::AdNoFillSchema>(adUnitType, systemCause,
                                                                                     mediatorCause, m_currentAdLocation));
}

bool AdSystemInterstitials::CanShowInterstitial(const std::string& location, bool skipCoolDown) {
    if (!m_initialised || !m_adsEnabled) return false;
    // Passes zero revenue and "not unready" in place of the provider's real state, so a true
    // answer does not promise that an ad is loaded.
    return m_adsCoolDownManager->CanShowInterstitialAtLocation(location, m_showConsecutiveAd, 0.0, false, skipCoolDown)
        .canShow;
}

int AdSystemInterstitials::GetWaterfallIndex() const {
    return m_currentProviderInUse ? m_currentProviderInUse->GetWaterfallIndex() : -1;
}

// A missing provider, a missing record and a record without revenue all count as 0.0 for the show
// rules.
double AdSystemInterstitials::ImpressionRevenue() const {
    if (!m_currentProviderInUse) return 0.0;
    const std::optional<CoreMediatorImpressionData> record = m_currentProviderInUse->GetCoreInterstitialImpressionData();
    return record ? record->Revenue.value_or(0.0) : 0.0;
}

void AdSystemInterstitials::TryToShowInterstitial(const std::string& location, std::function<void()> onFinish,
                                                  bool skipCoolDown) {
    Log("TryToShowInterstitial() location: " + location);
    // Has to come before m_adCallback is overwritten below, or the earlier requester would never
    // be called.
    SupersedePendingRequest();
    m_currentAdLocation = location;
    const bool isProviderReady = m_currentProviderInUse && m_currentProviderInUse->IsInterstitialReady();
    Log(Format("TryToShowInterstitial() adsEnabled: {0} providerReady: {1} initialised: {2}", m_adsEnabled,
               isProviderReady, m_initialised));
    // Neither the cool-down manager nor the waterfall can be relied on yet, so the callback runs
    // directly, without being stored and without a rejection report.
    if (!m_initialised) {
        InvokeGuarded(onFinish);
        return;
    }

    m_adCallback = std::move(onFinish);
    // Incremented before use, so the first request is number 1 and 0 is free to mean "no ad-break
    // pop-up is waiting" in m_adBreakRequest.
    ++m_requestCount;
    m_currentProviderInUse = m_providersWaterfall->GetCurrentProviderInUse();
    const double impressionRevenue = isProviderReady ? ImpressionRevenue() : 0.0;
    // With ads disabled the rules are not asked and this default answer stands, so the branch
    // below relies on a default CoolDownAnswer refusing.
    CoolDownAnswer answer;
    if (m_adsEnabled)
        answer = m_adsCoolDownManager->CanShowInterstitialAtLocation(location, m_showConsecutiveAd, impressionRevenue,
                                                                     !isProviderReady, skipCoolDown);

    // The flag is shared by all systems, so a rewarded video on screen refuses an interstitial
    // too.
    if (answer.canShow && !IsAdShowing()) {
        CheckProbabilityForConsecutiveAd();
        Log("[ad_break_popup] Trying to Show Ad Break PopUp");
        // The pop-up announces an ad, so it is skipped when none is ready. The request still goes
        // on to ShowInterstitialAd, which reports the no-fill and calls the requester back.
        if (answer.canShowAdBreakPopup && isProviderReady) {
            ShowAdBreakPopup();
            return;
        }
        Log(answer.canShowAdBreakPopup ? "[ad_break_popup] There is no interstitial to show, Will not show Ad break popup"
                                       : "[ad_break_popup] Ad break popup is disabled in game settings");
        ShowInterstitialAd({}, {});
        return;
    }

    // Later assignments win: an ad on screen outranks disabled ads, which outrank the rules' own
    // cause. With ads off while another ad shows, the report says AD_SHOWING_ALREADY.
    std::string systemCause = std::move(answer.rejectionCause);
    if (!m_adsEnabled) systemCause = AdRejectionCauses::ADS_NOT_ENABLED;
    if (IsAdShowing()) systemCause = AdRejectionCauses::AD_SHOWING_ALREADY;
    SetRejectionCause(systemCause, {});
    // A refusal leaves any ad on screen, its flag and its overlay alone.
    CallInterstitialCallback();
}

// Decides whether a second interstitial follows the one about to show. The answer starts as false
// and stays so without settings, with the double system off or with no matching record.
void AdSystemInterstitials::CheckProbabilityForConsecutiveAd() {
    m_showConsecutiveAd = false;
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = InterstitialLocationLookup::CoreSettings();
    if (!settings) return;
    const ZRGameSettings::AdsInterstitial& interstitials = settings->Ads().Interstitials();
    if (interstitials.EnableDoubleIntSystem()) {
        const float draw = ZRCore::Random::Range(0.0f, 1.0f);
        // Matched by substring, unlike the show rules: a record may serve several locations.
        for (const ZRGameSettings::AdsInterstitialLocation& record : interstitials.Locations()) {
            if (record.Location().find(m_currentAdLocation) == std::string::npos) continue;
            // The first matching record decides, whatever later ones say. With a probability of
            // 0.25, a draw of 0.1 chains a second ad and a draw of 0.6 does not; a probability of
            // 0 never does, as the comparison is strict.
            m_showConsecutiveAd = draw < record.Probability();
            break;
        }
    }
    Log(Format("DoubleInt - enableDoubleIntSystem: {0}", interstitials.EnableDoubleIntSystem()));
    Log(Format("DoubleInt - TryToShowInterstitial() m_showConsecutiveAd: {0}", m_showConsecutiveAd));
}

void AdSystemInterstitials::ShowInterstitialAd(const std::string& systemCause, std::string mediatorCause) {
    CheckProbabilityForConsecutiveAd();
    // Readiness is tested again because the ad-break pop-up may have been up since the request was
    // accepted.
    if (!m_currentProviderInUse || !m_currentProviderInUse->IsInterstitialReady()) {
        mediatorCause = AdRejectionCauses::NO_FILL;
        SetRejectionCause(systemCause, mediatorCause);
        EndRequest();
        return;
    }
    const engine::TemplateRef overlay = m_delegate ? m_delegate->GetClearAdOverlay() : nullptr;
    if (overlay && !m_clearPopUpRoutine.IsValid()) {
        // The host is kept so that the routine is later stopped on the same host that runs it.
        m_routineHost = ZRCore::Utils::CoroutineHelper::Instance();
        if (m_routineHost) m_clearPopUpRoutine = m_routineHost->Run(ShowClearInterstitialPopUp(overlay));
    }
    // Set before the provider is asked: a provider that fails at once ends the request inside the
    // call, and the flag must not be set again after that.
    m_adOnScreenLocation = m_currentAdLocation;
    SetAdShowing(true);
    // The SHOWN event waits for the provider's callback, and the waterfall index is read then, not
    // now.
    m_currentProviderInUse->ShowInterstitial(m_currentAdLocation,
                                             [this] { SendOstraneAdEvent(AdInteraction::SHOWN, GetWaterfallIndex()); });
}

// Real time keeps the wait running when game time is paused or scaled. Closing the overlay runs
// ClearInterstitialAd, so a request can end even when the provider never reports its ad as
// finished.
engine::Routine AdSystemInterstitials::ShowClearInterstitialPopUp(engine::TemplateRef overlay) {
    co_await engine::WaitForSecondsRealtime{INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME};
    // The wait is over, so the handle is emptied before the pop-up appears; from here on
    // StopClearInterstitialPopUp has a pop-up to remove, not a routine to stop.
    m_clearPopUpRoutine = {};
    m_clearInterstitialPopUp = PopUpBase::ShowPopup<UI::ClearAdPopUp>(overlay, [this] { ClearInterstitialAd(); }, false);
}

void AdSystemInterstitials::StopClearPopUpRoutine() {
    if (m_clearPopUpRoutine.IsValid() && m_routineHost) m_routineHost->Stop(m_clearPopUpRoutine);
    m_clearPopUpRoutine = {};
}

void AdSystemInterstitials::StopClearInterstitialPopUp() {
    StopClearPopUpRoutine();
    if (!m_clearInterstitialPopUp) return;
    Log("ClearInterstitialClearPopUp - Destroying popup");
    // Closing it through its callback would run ClearInterstitialAd, which ends the request a
    // second time and makes the provider drop its interstitial.
    m_clearInterstitialPopUp->Remove();
    m_clearInterstitialPopUp = {};
}

void AdSystemInterstitials::ShowAdBreakPopup() {
    const engine::TemplateRef popupTemplate = m_delegate ? m_delegate->GetAdBreakPopup() : nullptr;
    const std::uint64_t request = m_requestCount;
    // The closed callback must forget the pop-up that closed, not a later one.
    auto closing = std::make_shared<engine::Ref<PopUpBase>>();
    PopUpBase* popup = popupTemplate ? PopUpBase::ShowPopup<PopUpBase>(
                                           popupTemplate,
                                           [this, closing, request] { ClearAdBreakPopup(*closing, request); }, false)
                                     : nullptr;
    // The cast gives null both for a missing pop-up and for one of the wrong type, so one fallback
    // serves both and the request still gets its interstitial.
    auto* adBreak = dynamic_cast<UI::IAdBreakPopup*>(popup);
    if (!adBreak) {
        Debugger::Error("[ad_break_popup] No ad-break pop-up template to show; showing the interstitial at once");
        if (popup) engine::Object::Destroy(popup->gameObject());
        ShowInterstitialAd({}, {});
        return;
    }
    *closing = popup;
    m_adBreakPopup = popup;
    // Set before Initialize, so that both callbacks find their own number waiting.
    m_adBreakRequest = request;
    adBreak->Initialize(
        [this, request] {
            // If request 4 supersedes request 3 while its pop-up is up, m_adBreakRequest is no
            // longer 3 and the old pop-up's callback does nothing.
            if (m_adBreakRequest != request) return;
            // Marks the pop-up as answered before the show: its later closing then leaves the
            // request alone, and a repeated call shows nothing.
            m_adBreakRequest = 0;
            ShowInterstitialAd({}, {});
        },
        [this, request] {
            if (m_adBreakRequest == request) EndRequest();
        });
}

void AdSystemInterstitials::ClearAdBreakPopup(const engine::Ref<PopUpBase>& popup, std::uint64_t request) {
    Log("ClearAdBreakPopup - Destroying popup");
    if (popup) engine::Object::Destroy(popup->gameObject());
    if (m_adBreakPopup == popup) m_adBreakPopup = {};
    // Closed before it started the interstitial or ended the request (the back button): the
    // requester must still hear back.
    if (m_adBreakRequest == request) EndRequest();
}

void AdSystemInterstitials::CloseAdBreakPopup() {
    // Zeroed before Close, so that the closed callback finds no matching number and does not end
    // the request itself; that is left to the caller.
    m_adBreakRequest = 0;
    if (m_adBreakPopup) m_adBreakPopup->Close(true);
}

void AdSystemInterstitials::SupersedePendingRequest() {
    // Tests the optional, not the function in it: a splash request, which has an empty callback,
    // still counts as pending.
    if (!m_adCallback) return;
    CloseAdBreakPopup();
    CallInterstitialCallback();
}

// The callback comes last because the requester may ask for another interstitial from inside it,
// and the old overlays must be gone by then. Each step does nothing when there is nothing to end.
void AdSystemInterstitials::EndRequest() {
    StopClearInterstitialPopUp();
    CloseAdBreakPopup();
    CallInterstitialCallback();
}

void AdSystemInterstitials::EndShownInterstitial() {
    // Cleared before the callback runs, or a requester that asks again at once would be refused
    // because an ad is showing.
    ClearShowingFlag();
    EndRequest();
}

void AdSystemInterstitials::ClearShowingFlag() {
    // Failure events also arrive when no ad of this system is on screen; then there is no mark to
    // clear.
    if (!m_adOnScreenLocation) return;
    m_adOnScreenLocation.reset();
    SetAdShowing(false);
}

std::function<void()> AdSystemInterstitials::TakePendingCallback() {
    std::function<void()> callback = m_adCallback ? std::move(*m_adCallback) : std::function<void()>();
    // A moved-from optional is still engaged, so without the reset the request would go on looking
    // pending.
    m_adCallback.reset();
    return callback;
}

void AdSystemInterstitials::CallInterstitialCallback() {
    // The callback is taken out before it runs, so a new request made inside it stores its own
    // callback undisturbed.
    if (m_adCallback) InvokeGuarded(TakePendingCallback());
}

void AdSystemInterstitials::ClearInterstitialAd() {
    m_clearInterstitialPopUp = {};  // it is closing itself
    EndShownInterstitial();
    if (m_currentProviderInUse) m_currentProviderInUse->ClearInterstitial();
}

void AdSystemInterstitials::OnInterstitialAdFinished() {
    Log("Interstitial Ad - finished event ");
    // If an ad shown at one location is still up when a request at another is refused, the events
    // below must name the first. The current location serves only when no ad is recorded as on
    // screen.
    const std::string location = m_adOnScreenLocation.value_or(m_currentAdLocation);
    // A request refused while the ad was on screen moved the current location on.
    m_currentAdLocation = location;
    // The reports go out before the request ends, since the requester's callback may start a new
    // request and move the location.
    SendOstraneAdEvent(AdInteraction::CLOSED, 0);
    ZRCore::SaveData::BucketUseStats::IncrementAndSetInterstitialsWatched(1);
    AdEvents::SendInterstitialAdShownEvent(location);
    AdEvents::SendAdShownEvent(location);
    Log(Format("DoubleInt - Try to show second interstitial: {0}", m_showConsecutiveAd));
    if (!m_showConsecutiveAd) {
        EndShownInterstitial();
        return;
    }
    // Must precede the second request, which would otherwise be refused because an ad is showing.
    ClearShowingFlag();
    // Taken out so that TryToShowInterstitial finds nothing to supersede; the requester hears back
    // for the second ad, not between the two.
    std::function<void()> callback = TakePendingCallback();
    StopClearInterstitialPopUp();
    TryToShowInterstitial(location, std::move(callback), false);
    // Showing the second ad draws again inside the call; dropping that result keeps it from
    // chaining a third.
    m_showConsecutiveAd = false;
    CloseAdBreakPopup();
}

void AdSystemInterstitials::TryShowSplashAd() {
    if (m_isSplashAdShowAttempted) return;
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = InterstitialLocationLookup::CoreSettings();
    if (!settings) return;
    const ZRGameSettings::AdsInterstitialSplashSettings& splash = settings->Ads().Interstitials().SplashSettings();
    const int bootCount = ZRCore::SaveData::BucketUseStats::BootCount();
    Log(Format("SPLASH - showEveryXBoots: {0} - startShowingAfterBoots: {1} - Current Boot: {2} - Is GameStarted: {3}",
               splash.ShowEveryXBoots(), splash.StartShowingAfterBoots(), bootCount, m_isGameStarted));
    // Zero or less in either setting turns splash ads off, and the test keeps the remainder below
    // from dividing by zero.
    if (splash.ShowEveryXBoots() <= 0 || splash.StartShowingAfterBoots() <= 0) return;
    // With a start at 3 and every 2 boots, boots 4, 6 and 8 qualify; boot 3 does not, as 3 % 2 is
    // 1.
    if (bootCount < splash.StartShowingAfterBoots() || bootCount % splash.ShowEveryXBoots() != 0) return;
    const std::string location(SPLASH_INTERSTITIAL_LOCATION);
    // Also proves the system initialised, so the waterfall can be dereferenced on the next line.
    if (!CanShowInterstitial(location, true)) return;
    const AdsProviderBase* winner = m_providersWaterfall->GetCurrentProviderInUse();
    if (!winner || !winner->IsInterstitialReady()) return;
    if (m_isGameStarted || IsAdShowing()) return;
    Log("SPLASH - Try show splash ad");
    // Only an attempt that gets this far uses up the launch's single chance; the earlier returns
    // leave it open for the next ready event.
    m_isSplashAdShowAttempted = true;
    TryToShowInterstitial(location, {}, true);
}

}  // namespace ZRAds::Ads
