#pragma once
// The interstitial system: decides through the show rules whether an interstitial may show when
// game code asks for one at a location, shows it through the provider that wins the interstitial
// waterfall, optionally behind the ad-break pop-up, may chain a second one right after it, may show
// a splash interstitial at launch, and calls the requester back exactly once per request: when the
// ad closed, failed or was cleared, when the request was refused, or when a later request took its
// place. Every refusal is reported with its causes.
//
// The shared showing flag is set while this system's interstitial is on screen and cleared only
// when that ad closes or fails: a later request never clears it, and a request that is refused
// meanwhile never touches the other format's flag. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "sdk/ads/systems/AdSystemBase.h"
#include "sdk/ads/systems/AdsCoolDownManager.h"

namespace ZRCore::UI {
class PopUpBase;
}
namespace ZRCore::Utils {
class CoroutineHelper;
}
namespace ZRAds::UI {
class ClearAdPopUp;
}

namespace ZRAds::Ads {

class AdSystemInterstitials : public AdSystemBase {
public:
    // The ad unit type of refusal events.
    static constexpr std::string_view AD_UNIT_TYPE_INTERSTITIAL = "interstitial";
    // The system's own location, besides the game's.
    static constexpr std::string_view SPLASH_INTERSTITIAL_LOCATION = "splash_interstitial";
    // Seconds of real time after the show before the clear-ad overlay goes under the ad.
    static constexpr float INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME = 0.5f;

    AdSystemInterstitials() = default;
    ~AdSystemInterstitials() override;

    [[nodiscard]] std::string SystemName() const override { return "Interstitials"; }
    // The system's initialisation: show rules, waterfall, provider events, provider in use.
    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    [[nodiscard]] std::vector<std::string> GetWaterfallFromAdsPlacementProvider(
        const ZRGameSettings::AdsPlacementProviderWaterfall& waterfall) const override {
        return waterfall.Interstitial();
    }
    void DealProviderAd() override { DealEachProvider(&AdsProviderBase::DealInterstial); }
    [[nodiscard]] std::unique_ptr<ZRAnalytics::Analytics::AdSchema> GetNewAdSchema() override;
    void SetAdUniqueIDToSchema(ZRAnalytics::Analytics::AdSchema& schema) override;
    void SetRejectionCause(const std::string& systemCause, const std::string& mediatorCause) override;

    // Whether a request at the location would pass the show rules now, assuming an ad is ready.
    // Under the adaptive rules a call without skipCoolDown counts as an opportunity.
    [[nodiscard]] bool CanShowInterstitial(const std::string& location, bool skipCoolDown);
    // onFinish may be empty; it runs exactly once.
    void TryToShowInterstitial(const std::string& location, std::function<void()> onFinish, bool skipCoolDown);
    // The clear-ad overlay was closed: the request ends and the provider drops its interstitial.
    void ClearInterstitialAd();
    // The provider in use's index in its waterfall, -1 without one.
    [[nodiscard]] int GetWaterfallIndex() const;

private:
    void SubscribeToEvents();
    [[nodiscard]] double ImpressionRevenue() const;
    void CheckProbabilityForConsecutiveAd();
    void ShowInterstitialAd(const std::string& systemCause, std::string mediatorCause);
    void ShowAdBreakPopup();
    void ClearAdBreakPopup(const engine::Ref<ZRCore::UI::PopUpBase>& popup, std::uint64_t request);
    engine::Routine ShowClearInterstitialPopUp(engine::TemplateRef overlay);
    void StopClearPopUpRoutine();
    // Stops the routine and destroys the overlay on screen; its closed callback does not run.
    void StopClearInterstitialPopUp();
    void CloseAdBreakPopup();
    // The earlier requester hears back; an ad on screen keeps its flag and overlay.
    void SupersedePendingRequest();
    // The request ends: its overlays go and its requester hears back.
    void EndRequest();
    // This system's interstitial closed or failed: the showing flag clears, then the request ends.
    void EndShownInterstitial();
    void ClearShowingFlag();
    [[nodiscard]] std::function<void()> TakePendingCallback();
    void CallInterstitialCallback();
    void OnInterstitialAdFinished();
    void TryShowSplashAd();

    bool m_initialised = false;
    bool m_showConsecutiveAd = false;
    bool m_isGameStarted = false;
    bool m_isSplashAdShowAttempted = false;
    // Engaged while a request is pending; the callback itself may be empty.
    std::optional<std::function<void()>> m_adCallback;
    std::unique_ptr<AdsCoolDownManager> m_adsCoolDownManager;
    // Where this system's interstitial on screen was shown; none while none is.
    std::optional<std::string> m_adOnScreenLocation;
    // Requests are numbered so that an ad-break pop-up acts only for its own request, once.
    std::uint64_t m_requestCount = 0;
    std::uint64_t m_adBreakRequest = 0;
    engine::Coroutine m_clearPopUpRoutine;
    engine::Ref<ZRCore::Utils::CoroutineHelper> m_routineHost;
    engine::Ref<UI::ClearAdPopUp> m_clearInterstitialPopUp;
    engine::Ref<ZRCore::UI::PopUpBase> m_adBreakPopup;
    std::vector<ZRCore::Subscription> m_providerEvents;
    ZRCore::Subscription m_gameStageStarted;
};

}  // namespace ZRAds::Ads
