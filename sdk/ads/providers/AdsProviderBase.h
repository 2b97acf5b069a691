#pragma once
// The base of every ad provider: one object per ad network or mediation service that can deliver
// interstitials, rewarded videos, banners or native ads. The ad systems hold providers through it,
// ask them for readiness, shows, loads and impression records, and listen to its static per-format
// events, which every concrete provider raises (through the raisers below) when its network reports
// something. Each raiser invokes its event synchronously, in subscription order.
//
// The deal flags tell a provider which formats the ad systems asked it to serve; they only ever go
// from false to true.
//
// Concrete provider classes are found through AdsProviderRegistry; GetAllProjectProviders makes a
// fresh instance of each, so constructors must do no work. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/maths/Color.h"
#include "sdk/ads/BannerLayout.h"
#include "sdk/ads/impressions/CoreAdImpressionData.h"
#include "sdk/ads/impressions/CoreCompetitorImpressionData.h"
#include "sdk/ads/impressions/CoreMediatorImpressionData.h"
#include "sdk/base/Json/JsonValue.h"

namespace ZRAds::Ads {

class AdsProviderBase {
public:
    using ShowCalledCallback = std::function<void()>;

    AdsProviderBase(const AdsProviderBase&) = delete;
    AdsProviderBase& operator=(const AdsProviderBase&) = delete;
    virtual ~AdsProviderBase() = default;

    // One new instance of every registered concrete provider class, in registration order.
    [[nodiscard]] static std::vector<std::unique_ptr<AdsProviderBase>> GetAllProjectProviders();
    // Equal provider names; an absent provider has an absent name.
    [[nodiscard]] static bool DoProvidersNamesMatch(const AdsProviderBase* firstProvider,
                                                    const AdsProviderBase* secondProvider);

    [[nodiscard]] bool IsProvidingInterstitials() const noexcept { return m_providingInt; }
    [[nodiscard]] bool IsProvidingRewardVideo() const noexcept { return m_providingRV; }
    [[nodiscard]] bool IsProvidingBanner() const noexcept { return m_providingBanner; }
    [[nodiscard]] bool IsProvidingNative() const noexcept { return m_providingNative; }

    // ---- Operations with a default -----------------------------------------------------------------
    virtual void Init(engine::GameObject* /*adsManagerObject*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    [[nodiscard]] virtual bool IsForcedOverMediators() const { return false; }
    [[nodiscard]] virtual int GetWaterfallIndex() const { return -1; }
    [[nodiscard]] virtual bool IsInterstitialReady() const { return true; }
    [[nodiscard]] virtual bool IsNativeReady() const { return false; }
    virtual void DealInterstial() { m_providingInt = true; }
    virtual void DealRewards() { m_providingRV = true; }
    virtual void DealBanners() { m_providingBanner = true; }
    virtual void DealNatives() { m_providingNative = true; }
    // The base shows nothing and never calls the callback.
    virtual void ShowInterstitial(const std::string& /*location*/, ShowCalledCallback /*adShowCalledCallback*/) {}
    [[nodiscard]] virtual bool IsInterstitialPlacementCapped(const std::string& /*location*/) const { return false; }
    [[nodiscard]] virtual bool IsRewardedVideoAvailable(const std::string& /*location*/) const { return true; }
    virtual void ShowRewardedVideo(const std::string& /*location*/, ShowCalledCallback /*adShowCalledCallback*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    // Seconds of unscaled time.
    virtual void Update(float /*deltaTime*/) {}
    virtual void LoadBanner() {}
    virtual void SetBannerPosition(BannerPosition /*position*/) {}
    virtual void SetBannerSize(BannerSize /*size*/) {}
    virtual void SetBannerBackgroundColor(const engine::Color& /*color*/) {}
    virtual void DestroyBanner() {}
    virtual void SetConsent(bool /*consented*/) {}
    virtual void LoadNativeAd() {}
    // The native view is any object the caller passes; the provider knows its type.
    virtual void ShowNativeAd(const std::string& /*location*/, void* /*nativeView*/,
                              std::function<void()> /*callback*/) {}
    virtual void DestroyNative() {}
    [[nodiscard]] virtual bool IsNativeAdAvailable(const std::string& /*location*/) const { return false; }
    // A table describing the provider's waterfall state; none when it has none. Its values are ones
    // the SDK's JSON writer can write.
    [[nodiscard]] virtual std::optional<ZRCore::Utils::JsonObject> GetWaterfallStatusData() const {
        return ZRCore::Utils::JsonObject{};
    }

    // ---- Operations every concrete provider supplies -----------------------------------------------
    virtual void SetBannersVisible(bool visible) = 0;
    // The name by which the settings' placement waterfalls address the provider.
    [[nodiscard]] virtual std::string GetProviderName() const = 0;
    // Pixels.
    [[nodiscard]] virtual float GetBannerHeight() const = 0;
    // Drops the current interstitial so that a fresh one loads.
    virtual void ClearInterstitial() = 0;
    // The record of the loaded or paid ad of each format; none without one.
    [[nodiscard]] virtual std::optional<CoreMediatorImpressionData> GetCoreInterstitialImpressionData() const = 0;
    [[nodiscard]] virtual std::optional<CoreMediatorImpressionData> GetCoreRewardImpressionData() const = 0;
    [[nodiscard]] virtual std::optional<CoreMediatorImpressionData> GetCoreBannerImpressionData() const = 0;
    [[nodiscard]] virtual std::optional<CoreMediatorImpressionData> GetCoreNativeImpressionData() const = 0;
    // The runner-up data of each format's waterfall.
    virtual void SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& competitorData) = 0;
    virtual void SetCompetitorDataRewarded(const CoreCompetitorImpressionData& competitorData) = 0;
    virtual void SetCompetitorDataBanner(const CoreCompetitorImpressionData& competitorData) = 0;
    virtual void SetCompetitorDataNative(const CoreCompetitorImpressionData& competitorData) = 0;

    // ---- Per-format events -------------------------------------------------------------------------
    [[nodiscard]] static ZRCore::Event<>& OnInterstitialAdReadyEvent();
    [[nodiscard]] static ZRCore::Event<>& OnInterstitialAdLoadEvent();
    // The error.
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnInterstitialAdLoadFailedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnInterstitialAdShowSucceededEvent();
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnInterstitialAdShowFailedEvent();
    // The location.
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnInterstitialAdClickedEvent();
    [[nodiscard]] static ZRCore::Event<const CoreAdImpressionData&>& OnInterstitialAdStartedEvent();
    // The ad unit, absent when the network gives none.
    [[nodiscard]] static ZRCore::Event<const std::optional<std::string>&>& OnInterstitialAdFinishedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnBannerAdLoadedEvent();
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnBannerAdLoadFailedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnBannerAdClickedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnBannerAdScreenPresentedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnBannerAdScreenDismissedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnBannerAdLeftApplicationEvent();
    [[nodiscard]] static ZRCore::Event<>& OnRewardedAdLoadEvent();
    [[nodiscard]] static ZRCore::Event<>& OnRewardedVideoAdLoadedEvent();
    [[nodiscard]] static ZRCore::Event<const CoreAdImpressionData&>& OnRewardedVideoAdStartedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnRewardedVideoAdRewardedEvent();
    // The error code and the error.
    [[nodiscard]] static ZRCore::Event<int, const std::string&>& OnRewardedVideoAdShowFailedEvent();
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnRewardedVideoAdClickedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnRewardedVideoAdSkippedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnNativeAdLoadedEvent();
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnNativeAdLoadFailedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnNativeAdShowSucceededEvent();
    [[nodiscard]] static ZRCore::Event<>& OnNativeAdClickedEvent();
    [[nodiscard]] static ZRCore::Event<>& OnNativeAdStartedEvent();
    [[nodiscard]] static ZRCore::Event<const std::optional<std::string>&>& OnNativeAdFinishedEvent();

    // ---- Raisers -----------------------------------------------------------------------------------
    void OnInterstitialAdReady() const;
    void OnInterstitialAdLoad() const;
    void OnInterstitialAdLoadFailed(const std::string& error) const;
    void OnInterstitialAdShowSucceeded() const;
    void OnInterstitialAdShowFailed(const std::string& error) const;
    void OnInterstitialAdClicked(const std::string& location) const;
    void OnInterstitialAdStarted(const CoreAdImpressionData& impressionData) const;
    void OnInterstitialAdFinished(const std::optional<std::string>& adUnit) const;
    void OnBannerAdLoaded() const;
    void OnBannerAdLoadFailed(const std::string& error) const;
    void OnBannerAdClicked() const;
    void OnBannerAdScreenPresented() const;
    void OnBannerAdScreenDismissed() const;
    void OnBannerAdLeftApplication() const;
    void OnRewardedAdLoad() const;
    void OnRewardedVideoAdLoaded() const;
    void OnRewardedVideoAdStarted(const CoreAdImpressionData& impressionData) const;
    void OnRewardedVideoAdRewarded() const;
    void OnRewardedVideoAdShowFailed(int errorCode, const std::string& error) const;
    void OnRewardedVideoAdClicked(const std::string& location) const;
    void OnRewardedVideoAdSkipped() const;
    void OnNativeAdLoaded() const;
    void OnNativeAdLoadFailed(const std::string& error) const;
    void OnNativeAdShowSucceeded() const;
    void OnNativeAdClicked() const;
    void OnNativeAdStarted() const;
    void OnNativeAdFinished(const std::optional<std::string>& adUnit) const;

protected:
    AdsProviderBase() = default;

    bool m_providingInt = false;
    bool m_providingBanner = false;
    bool m_providingRV = false;
    bool m_providingNative = false;
};

}  // namespace ZRAds::Ads
