#pragma once
// Turns milestones of the game and the SDK into attribution events: level completions, ad views and
// clicks, counts of watched ads, minutes of active and of ad-free play, revenue thresholds in US
// cents, and one ad-revenue record per paid impression. Every event goes through one gate: only a
// name with an enabled entry in the core settings' attribution area is sent, and a templated name
// ("{0}") only for a listed value and once per run. The two revenue thresholds fired are saved in
// the attribution bucket, whether or not their events were enabled. Made when the SDK has started;
// listens by itself from then on. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/vendors/attribution/AttributionSdk.h"
#include "sdk/ads/impressions/CoreMediatorImpressionData.h"

namespace ZRAds::Ads {
struct CoreAdImpressionData;
}

namespace ZRCore::Stats {
class UseStatsManager;
}

namespace ZRAttribution::Attribution {

class AppsFlyerEventsManager {
public:
    using Parameters = std::map<std::string, std::string>;

    static constexpr std::string_view LEVEL_ACHIEVED_EVENT = "af_level_achieved";
    static constexpr std::string_view APPSFLYER_AD_VIEW_EVENT = "af_ad_view";
    static constexpr std::string_view APPSFLYER_AD_CLICK_EVENT = "af_ad_click";
    static constexpr std::string_view APPSFLYER_AD_TYPE_PARAM = "af_adrev_ad_type";
    static constexpr std::string_view INTERSTITIAL_TYPE_NAME = "interstitial";
    static constexpr std::string_view REWARD_TYPE_NAME = "reward";
    static constexpr std::string_view PLACEHOLDER = "{0}";
    static constexpr int MINUTE_LENGTH_SECONDS = 60;
    static constexpr int DEFAULT_IDLE_THRESHOLD = 20;
    static constexpr float MIN_GAMEPLAY_EVENT_WAIT_TIME = 1.0f;
    static constexpr std::string_view SDK_VERSION = "9.3.0";
    // Its impressions count toward nothing here.
    static constexpr std::string_view IN_HOUSE_MEDIATOR = "TOLMAR";

    AppsFlyerEventsManager();
    ~AppsFlyerEventsManager();
    AppsFlyerEventsManager(const AppsFlyerEventsManager&) = delete;
    AppsFlyerEventsManager& operator=(const AppsFlyerEventsManager&) = delete;

    void SendAppsFlyerEvent(const std::string& eventName, const std::optional<Parameters>& parameters, int value);
    // level counts from 0.
    void SendLevelAchievedEvent(int level, std::optional<float> score);
    // A pause restarts the active-play count, unless an ad is showing.
    void DoOnApplicationPause(bool pause);

    [[nodiscard]] std::int32_t GameplayTime() const noexcept { return m_gameplayTime; }

    // Whole cents of a dollar amount: the 32-bit float product with 100, halves to the even neighbour.
    [[nodiscard]] static std::int32_t ToCents(double dollars) noexcept;
    [[nodiscard]] static vendors::attribution::MediationNetwork GetMediationNetwork(std::string_view mediatorName);

private:
    using ThresholdSetter = void (*)(const std::int32_t&);

    void HandleLevelAchievedEvent();
    void CheckShouldLogAdRevenue();
    void SendAdEvent(std::string_view eventName, std::string_view adType);
    // The usage statistics' count, logged as "<countName> count", is the templated event's value.
    void SendWatchedCountEvent(int (ZRCore::Stats::UseStatsManager::*count)() const, std::string_view countName,
                               std::string_view eventName);
    void VerifyAndSendCombinedRevenueEvent(float revenue);
    void OnMediatorRevenuePaidEvent(const ZRAds::Ads::CoreMediatorImpressionData& impression);
    void HandleOnAdRevenuePaid(const ZRAds::Ads::CoreMediatorImpressionData& impression);
    void HandleOnAdRevenueOverCentsPaid();
    void LogAppsFlyerAdRevenue(const ZRAds::Ads::CoreMediatorImpressionData& impression);
    void ProcessRevenueEvent(const std::vector<int>& values, std::int32_t revenueInCents,
                             std::int32_t lastRevenueThreshold, ThresholdSetter saveThreshold,
                             std::string_view eventName);

    engine::Routine RecordNonIdleGamePlay();
    engine::Routine ResetGameplayTimeOnIdle();
    engine::Routine SendMinGamePlayEvent();

    bool m_shouldLogAdRevenue = false;
    std::int32_t m_gameplayTime = 0;
    double m_totalRevenue = 0.0;
    std::int32_t m_lastFiredThreshold = 0;
    std::vector<std::string> m_completedEvents;
    std::map<std::int32_t, std::int32_t> m_monetaryEventsFired;
    Parameters m_deviceCategory;
    std::vector<ZRCore::Subscription> m_subscriptions;
    std::vector<engine::Coroutine> m_routines;
};

}  // namespace ZRAttribution::Attribution
