#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "sdk/ads/providers/AdsProviderBase.h"
#include "sdk/ads/providers/AdsProviderWaterfallBase.h"
#include "sdk/analytics/Events/AdSchema.h"
#include "sdk/settings/AdsSettings.h"

namespace ZRAds::Interface {
class AdsInterface;
}

namespace ZRAds::Ads {

// Common base of the interstitial, rewarded-video, banner and native ad systems: the shared flag
// that tells whether a full-screen ad shows, the system's enabled switch, the current location and
// provider, the system's provider waterfall and its ad-interaction analytics event. Main thread only.
class AdSystemBase {
public:
    enum class AdInteraction : std::int32_t { SHOWN = 0, CLICKED = 1, REWARDED = 2, SKIPPED = 3, CLOSED = 4, FAILED = 5 };

    AdSystemBase(const AdSystemBase&) = delete;
    AdSystemBase& operator=(const AdSystemBase&) = delete;
    // A system that goes while its ad is on screen takes its mark with it.
    virtual ~AdSystemBase() { SetAdShowing(false); }

    // True from the moment a full-screen ad is handed to a provider until its callback has run, for
    // as long as any system has one on screen.
    [[nodiscard]] static bool IsAdShowing() noexcept { return s_systemsShowing > 0; }
    // The MD5 of the id, the epoch milliseconds and a random number.
    [[nodiscard]] static std::string GenerateUniqueAdId(const std::optional<std::string>& adId);

    // "Interstitials", "Reward Videos", "Banners" or "Native".
    [[nodiscard]] virtual std::string SystemName() const = 0;
    // Keeps the ads interface and takes the providers the settings list for this format.
    void Initialise(const std::vector<AdsProviderBase*>& providers, Interface::AdsInterface* adsInterface);

    virtual void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) = 0;
    virtual void CoreInitialisationCompleted() {}
    virtual void SetAdsEnabled(bool enabled) { m_adsEnabled = enabled; }
    // This format's list of provider names.
    [[nodiscard]] virtual std::vector<std::string> GetWaterfallFromAdsPlacementProvider(
        const ZRGameSettings::AdsPlacementProviderWaterfall& waterfall) const = 0;
    // Asks every provider of the waterfall to deal with this format.
    virtual void DealProviderAd() = 0;
    [[nodiscard]] virtual std::unique_ptr<ZRAnalytics::Analytics::AdSchema> GetNewAdSchema() = 0;
    virtual void SetAdUniqueIDToSchema(ZRAnalytics::Analytics::AdSchema& /*schema*/) {}
    virtual void SetRejectionCause(const std::string& /*systemCause*/, const std::string& /*mediatorCause*/) {}

    // This format's provider names from the core settings; none without settings.
    [[nodiscard]] std::optional<std::vector<std::string>> GetProvidersWaterfall() const;
    // The provider name of the provider in use; empty without one.
    [[nodiscard]] std::string GetMediatorName() const;
    [[nodiscard]] bool AdsEnabled() const noexcept { return m_adsEnabled; }
    [[nodiscard]] AdsProviderWaterfallBase* GetProvidersWaterfallObject() const noexcept {
        return m_providersWaterfall.get();
    }
    void OnAdStarted();
    void OnAdFinished() {}
    // waterfallChosen is the stack count: the provider's waterfall index for a shown interstitial, 0
    // otherwise.
    void SendOstraneAdEvent(AdInteraction interaction, int waterfallChosen);

protected:
    AdSystemBase() = default;

    // Creates the system's waterfall of kind TWaterfall when it has none, lists the providers in
    // order, deals them this format and picks the provider in use.
    template <typename TWaterfall>
    void FillWaterfall(const std::vector<AdsProviderBase*>& providers) {
        if (!m_providersWaterfall) m_providersWaterfall = std::make_unique<TWaterfall>();
        for (AdsProviderBase* provider : providers) m_providersWaterfall->AddProviderToTheWaterfall(provider);
        DealProviderAd();
        m_currentProviderInUse = m_providersWaterfall->GetCurrentProviderInUse();
    }
    // Calls the deal operation on every provider of the waterfall.
    void DealEachProvider(void (AdsProviderBase::*deal)());
    // The ad unique id of the provider in use's record; nothing without a provider or record.
    void SetAdUniqueIDFrom(ZRAnalytics::Analytics::AdSchema& schema,
                           std::optional<CoreMediatorImpressionData> (AdsProviderBase::*record)() const) const;
    // Runs the routine on the SDK's persistent routine host; an empty handle when it cannot run.
    [[nodiscard]] static engine::Coroutine RunOnRoutineHost(engine::Routine routine);
    // Stops a routine started there and empties its handle; nothing for an empty handle.
    static void StopOnRoutineHost(engine::Coroutine& routine);
    // Nothing before the waterfall exists.
    void ForEachProvider(const std::function<void(AdsProviderBase&)>& action) const;

    // Marks this system's full-screen ad as on screen or gone. Each system clears only its own mark,
    // so one format ending never clears the flag while the other's ad is still on screen.
    void SetAdShowing(bool showing) noexcept;

    bool m_adsEnabled = true;
    std::string m_currentAdLocation;
    AdsProviderBase* m_currentProviderInUse = nullptr;
    std::unique_ptr<AdsProviderWaterfallBase> m_providersWaterfall;
    Interface::AdsInterface* m_delegate = nullptr;

private:
    static inline int s_systemsShowing = 0;
    bool m_adShowing = false;
};

}  // namespace ZRAds::Ads
