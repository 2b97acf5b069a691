#pragma once
// What the mediation provider's interstitial and rewarded-video providers share: one ad of the
// format kept loaded at all times (through ISAdLoader, retried after failures), the pending ad's
// wrapper with its load and paid impression analytics, and the handling of the SDK's ready, load
// failed, opened, clicked and impression-data callbacks. Each format adds its show and how its
// show ends, and raises its own provider events through the hooks. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "sdk/ads/impressions/AdFormat.h"
#include "sdk/ads/impressions/CoreAdImpressionData.h"
#include "sdk/ads/providers/FullScreenAdLifeCycle.h"
#include "sdk/ads/providers/ISAdInfoWrapper.h"
#include "sdk/ads/providers/ISAdLoader.h"

namespace ZRAds::Ads {

class AdsProviderIS;

class ISFullScreenAdsProvider : public FullScreenAdLifeCycle {
public:
    // What tells the two formats apart: the SDK's ad unit, the impression record's format, and the
    // lead-ins of the log lines.
    struct Format {
        std::string_view adUnit;
        AdFormat recordFormat;
        std::string_view loaded;
        std::string_view loadFailed;
        std::string_view opened;
        std::string_view clicked;
        std::string_view attemptCompleted;
        std::string_view notCleared;
    };

    ISFullScreenAdsProvider(const ISFullScreenAdsProvider&) = delete;
    ISFullScreenAdsProvider& operator=(const ISFullScreenAdsProvider&) = delete;

    // Never absent: a new empty one replaces it when an attempt completes.
    [[nodiscard]] ISAdInfoWrapper& PendingImpressionData() noexcept { return m_pendingImpressionData; }
    [[nodiscard]] const ISAdInfoWrapper& PendingImpressionData() const noexcept { return m_pendingImpressionData; }
    [[nodiscard]] int RetryAttempt() const noexcept { return m_loader.RetryAttempt(); }

    // Loads the next ad unless one is there already.
    void Load();

protected:
    ISFullScreenAdsProvider(AdsProviderIS& adsProvider, const Format& format, ISLoadRoute route,
                            vendors::mediation::FullScreenCallbacks& callbacks);

    // Starts the first load; the constructor cannot, since the hooks are not there yet.
    void Start() { Load(); }
    // A show is about to be asked of the SDK: the location goes into the wrapper and the ad event
    // hub hears that a full-screen ad starts.
    void AnnounceShow(const std::string& placement);
    // Refused while an ad is on its way or waiting (CanClearAd); otherwise a new wrapper and a new load.
    void CompleteAttempt();
    void Keep(ZRCore::Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

    virtual void LogLoad() const = 0;
    [[nodiscard]] virtual bool IsAdAlreadyLoaded() const = 0;
    virtual void RaiseLoadEvent() const = 0;
    // After the wrapper, the retry counter and the analytics.
    virtual void OnAdLoaded() = 0;
    virtual void OnAdLoadFailed(const std::string& /*error*/) {}
    virtual void RaiseStartedEvents(const CoreAdImpressionData& impressionData) const = 0;
    virtual void RaiseClickedEvent(const std::string& location) const = 0;
    virtual void OnImpressionPaid() {}
    virtual void OnAttemptCleared() {}

    AdsProviderIS& m_adsProvider;
    std::string m_currentAdLocation;

private:
    void OnReady(const vendors::mediation::AdInfo& info);
    void OnLoadFailed(const vendors::mediation::MediationError& error);
    void OnOpened(const vendors::mediation::AdInfo& info);
    void OnClicked(const vendors::mediation::AdInfo& info);
    void OnImpressionData(const vendors::mediation::ImpressionData& impressionData);

    Format m_format;
    ISAdLoader m_loader;
    ISAdInfoWrapper m_pendingImpressionData;
    std::vector<ZRCore::Subscription> m_subscriptions;
};

}  // namespace ZRAds::Ads
