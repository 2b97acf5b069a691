#pragma once
// The native-ad system: loads native ads and shows one in a view object that the caller supplies.
// Its providers come from the settings' Native list. Without a provider a load is tried again after
// LOAD_DELAY seconds of real time; at most one such delayed load is pending.
//
// Every show request ends in exactly one call of its callback: a request that supersedes a pending
// one first ends that one, and one that finds no provider ends at once. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "sdk/ads/systems/AdSystemBase.h"

namespace ZRAds::Ads {

class AdSystemNative : public AdSystemBase {
public:
    static constexpr std::string_view AD_UNIT_TYPE_NATIVE = "native";
    // Seconds of real time before a delayed load.
    static constexpr float LOAD_DELAY = 3.0f;

    AdSystemNative() = default;
    ~AdSystemNative() override;

    [[nodiscard]] std::string SystemName() const override { return "Native"; }
    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    [[nodiscard]] std::vector<std::string> GetWaterfallFromAdsPlacementProvider(
        const ZRGameSettings::AdsPlacementProviderWaterfall& waterfall) const override {
        return waterfall.Native();
    }
    void DealProviderAd() override { DealEachProvider(&AdsProviderBase::DealNatives); }
    [[nodiscard]] std::unique_ptr<ZRAnalytics::Analytics::AdSchema> GetNewAdSchema() override;
    void SetAdsEnabled(bool enabled) override;

    void EnableNativeAds(bool enabled);
    // The view is any object the caller passes; the provider knows its type. onAdShowCompleted may
    // be empty.
    void ShowNativeAd(const std::string& location, void* nativeView, std::function<void()> onAdShowCompleted);
    // The ads interface's native view template; empty without one.
    [[nodiscard]] engine::TemplateRef GetNativeViewTemplate() const;

private:
    void LoadNative();
    void RestartDelayedLoad();
    [[nodiscard]] engine::Routine LoadAfterDelay();
    // Ends the pending request; a fault of its callback is logged.
    void CallNativeCallBack();
    void UpdateProviderInUse();

    void OnLoadFailed(const std::string& error);
    void OnShowFailed(const std::string& error);
    void OnFinished(const std::optional<std::string>& adUnit);

    bool m_nativeAdsEnabled = false;
    std::function<void()> m_adCallback;
    engine::Coroutine m_delayedLoad;
    std::vector<ZRCore::Subscription> m_subscriptions;
};

}  // namespace ZRAds::Ads
