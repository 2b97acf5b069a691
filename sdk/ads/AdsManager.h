#pragma once
// The single owner of advertising: finds the program's ad providers, keeps the four ad systems
// (interstitial, rewarded video, banner, native), gives each system the providers that the ads
// settings list for its format once loading has completed, and serves the facade's ad requests.
// It fans the engine's enable, disable, per-frame and pause calls and the player's tracking consent
// out to every provider in use, and reports once which mediators are active.
//
// Providers are chosen once: a later settings update does not change them. Before loading has
// completed no provider is in use, so nothing reaches one. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/Color.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/VideoResult.h"
#include "sdk/ads/providers/AdsProviderBase.h"
#include "sdk/ads/providers/AdsProviderChecker.h"
#include "sdk/ads/systems/AdSystemBanners.h"
#include "sdk/ads/systems/AdSystemInterstitials.h"
#include "sdk/ads/systems/AdSystemNative.h"
#include "sdk/ads/systems/AdSystemRewardVideos.h"

namespace ZRAds::Ads {

class AdsManager : public engine::MonoBehaviour {
public:
    using VideoResult = Ads::VideoResult;

    // Keeps the interface, finds the providers, creates the systems, and waits for loading to
    // complete and for consent changes.
    void Initialise(Interface::AdsInterface* adsInterface);
    // Chooses each system's providers from the settings and initialises the systems, once.
    void InitialiseAdSystems();
    void CoreInitialisationCompleted();
    void DoOnApplicationPause(bool isPaused);
    // A provider whose consent call fails is logged and skipped; the others still get consent.
    void SetConsent(bool canTrack);
    void SetAdsEnabled(bool enabled);

    // Whether an interstitial would show at the location now.
    [[nodiscard]] bool CanShowInterstitial(const std::string& location, bool skipCoolDown);
    void TryToShowInterstitial(const std::string& location, std::function<void()> onFinish, bool skipCoolDown);
    void ShowRewardAdAd(const std::string& location, std::function<void(VideoResult)> onFinish);
    template <typename T>
    void ShowNativeAd(const std::string& location, T* nativeObject, std::function<void()> onAdShowCompleted) {
        if (m_nativeSystem) m_nativeSystem->ShowNativeAd(location, nativeObject, std::move(onAdShowCompleted));
    }

    void EnableBannerAds(bool enabled);
    [[nodiscard]] bool GetBannerAdsEnabled() const;
    // Pixels.
    [[nodiscard]] float GetBannersHeight() const;
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    void SetBannerSize(AdSystemBanners::BannerSize size);
    void SetBannerPosition(AdSystemBanners::BannerPosition position);
    void SetBannerBackgroundColor(const engine::Color& color);

    // The providers that at least one ad system uses, no two with the same provider name.
    [[nodiscard]] const std::vector<AdsProviderBase*>& GetProvidersInProject() const noexcept {
        return m_providersToUse;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The providers the settings list for the system, each initialised by the first system using it.
    [[nodiscard]] std::vector<AdsProviderBase*> GetAdSystemProviders(const AdSystemBase& system);
    void SetAvailableProviders(const AdSystemBase& system, const std::vector<AdsProviderBase*>& providers);
    void SendActiveMediators() const;
    void ForEachProviderInUse(const std::function<void(AdsProviderBase&)>& action) const;

    std::vector<AdsProviderBase*> m_providersToUse;
    engine::Ref<Interface::AdsInterface> m_adsInterface;
    std::unique_ptr<AdSystemInterstitials> m_intsSystem;
    std::unique_ptr<AdSystemRewardVideos> m_rvsSystem;
    std::unique_ptr<AdSystemBanners> m_bannersSystem;
    std::unique_ptr<AdSystemNative> m_nativeSystem;
    std::vector<AdSystemBase*> m_adSystems;
    std::unique_ptr<AdsProviderChecker> m_providerChecker;
    ZRCore::Subscription m_loadingCompleted;
    ZRCore::Subscription m_canTrack;
};

}  // namespace ZRAds::Ads
