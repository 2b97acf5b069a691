#pragma once
// The provider over the ad mediation SDK, optionally with a header-bidding SDK in front whose bids
// go to the mediation SDK before each load. It initialises both SDKs, passes on consent, the
// player's segment and pauses, answers the ad systems' readiness questions and hands loading,
// showing and the SDK's callbacks to its three format providers (interstitials, rewarded videos,
// banners), which it makes once the mediation SDK has initialised, for the formats it was dealt by
// then. No native ads. Its log lines go to the ads system of the SDK logger, prefixed with its
// name. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "sdk/ads/impressions/AdFormat.h"
#include "sdk/ads/providers/AdsProviderBase.h"
#include "sdk/ads/providers/ISAdInfoWrapper.h"
#include "sdk/settings/AdMediatorSettings.h"

namespace ZRAds::Ads {

class ISInterstitialsProvider;
class ISRewardVideosProvider;
class ISBannersProvider;

class AdsProviderIS final : public AdsProviderBase {
public:
    static constexpr std::string_view PROVIDER_NAME = "IronSource";
    static constexpr float BANNER_HEIGHT_DP = 50.0f;
    static constexpr float STANDARD_DPI = 160.0f;

    AdsProviderIS();
    ~AdsProviderIS() override;

    // Runs once; the scene object is not used.
    void Init(engine::GameObject* adsManagerObject) override;
    [[nodiscard]] int GetWaterfallIndex() const override { return 0; }
    [[nodiscard]] bool IsInterstitialReady() const override;
    // When ready: shows, then calls the callback. Otherwise nothing, and no callback.
    void ShowInterstitial(const std::string& location, ShowCalledCallback adShowCalledCallback) override;
    // The location does not matter.
    [[nodiscard]] bool IsRewardedVideoAvailable(const std::string& location) const override;
    // When available: calls the callback, then shows. Otherwise nothing, and no callback.
    void ShowRewardedVideo(const std::string& location, ShowCalledCallback adShowCalledCallback) override;
    void OnApplicationPause(bool isPaused) override;
    void LoadBanner() override;
    void SetBannerPosition(BannerPosition position) override;
    // Banners keep the SDK's own background.
    void SetBannerBackgroundColor(const engine::Color& /*color*/) override {}
    void DestroyBanner() override;
    // The argument does not matter: the answer of the consent question is read from the facade, and
    // an unanswered question tells the SDK nothing.
    void SetConsent(bool consented) override;
    void SetBannersVisible(bool visible) override;
    [[nodiscard]] std::string GetProviderName() const override { return std::string(PROVIDER_NAME); }
    // The standard banner's 50 points in pixels at the screen's density, rounded up to tens.
    [[nodiscard]] float GetBannerHeight() const override;
    void ClearInterstitial() override;
    [[nodiscard]] std::optional<CoreMediatorImpressionData> GetCoreInterstitialImpressionData() const override;
    [[nodiscard]] std::optional<CoreMediatorImpressionData> GetCoreRewardImpressionData() const override;
    [[nodiscard]] std::optional<CoreMediatorImpressionData> GetCoreBannerImpressionData() const override;
    [[nodiscard]] std::optional<CoreMediatorImpressionData> GetCoreNativeImpressionData() const override {
        return std::nullopt;
    }
    void SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& competitorData) override;
    void SetCompetitorDataRewarded(const CoreCompetitorImpressionData& competitorData) override;
    void SetCompetitorDataBanner(const CoreCompetitorImpressionData& competitorData) override;
    void SetCompetitorDataNative(const CoreCompetitorImpressionData& /*competitorData*/) override {}

    // The mediation SDK has initialised.
    void OnSDKInitialised();
    // Sends the player's segment: days since install, boots, and paid interstitials this session.
    void SetSegmentData();
    // The standard name of one of the SDK's ad units; any other text as it is.
    [[nodiscard]] static std::string GetAdFormatStandard(const std::string& adFormat);
    static void CanUseProvider(const std::function<void(bool)>& callback);

    // The pending ads of the format providers; none without the format provider.
    [[nodiscard]] const ISAdInfoWrapper* PendingIntImpressionData() const;
    [[nodiscard]] const ISAdInfoWrapper* PendingRVImpressionData() const;
    [[nodiscard]] const ISAdInfoWrapper* PendingBannerImpressionData() const;
    [[nodiscard]] ISInterstitialsProvider* InterstitialsProvider() const noexcept {
        return m_interstitialsProvider.get();
    }
    [[nodiscard]] ISRewardVideosProvider* RewardVideosProvider() const noexcept { return m_rewardVideosProvider.get(); }
    [[nodiscard]] ISBannersProvider* BannersProvider() const noexcept { return m_bannersProvider.get(); }

    // ---- For the format providers ------------------------------------------------------------------
    // The "ad_impression_unified" event of the wrapper's ad, of type "loaded", "paid" or "error";
    // nothing for a wrapper without an ad. Sent at once (session and request queue flushed) when asked.
    void SendCustomImpressionData(ISAdInfoWrapper& wrapper, const std::string& type, bool sendInstantly) const;
    // The record of the wrapper's ad as a format's impression record; none without a loaded ad.
    [[nodiscard]] static std::optional<CoreMediatorImpressionData> MakeImpressionRecord(const ISAdInfoWrapper* wrapper,
                                                                                        AdFormat format);
    // The header-bidding keys of the settings; empty keys without settings.
    [[nodiscard]] static ZRGameSettings::AdsIronsourceAPSPlatform HeaderBiddingKeys();
    // A line "IronSource - <text>" in the SDK logger's ads system.
    static void Log(std::string_view text);
    [[nodiscard]] static std::string RevenueText(std::optional<double> revenue);
    [[nodiscard]] static const char* BoolText(bool value) noexcept { return value ? "True" : "False"; }

private:
    void SetUpHeaderBidding() const;

    bool m_initialised = false;
    std::unique_ptr<ISInterstitialsProvider> m_interstitialsProvider;
    std::unique_ptr<ISRewardVideosProvider> m_rewardVideosProvider;
    std::unique_ptr<ISBannersProvider> m_bannersProvider;
    std::vector<ZRCore::Subscription> m_sdkSubscriptions;
};

}  // namespace ZRAds::Ads
