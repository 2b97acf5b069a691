/*
 * Sends app events to the social SDK and turns growing ad revenue into milestone events. A paid
 * impression reaches OnMediatorRevenuePaid, which compares the total revenue with the configured
 * thresholds and calls SendFacebookEvent with the pattern and each newly reached threshold.
 * Settings are read again for each check, so a change applies to the next event. Two records
 * prevent repeats: m_completedEvents within this run, and the threshold in the core bucket across
 * restarts.
 */
#include "sdk/services/Facebook/FacebookEventsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Format.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Encoding/TextReplace.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/services/Facebook/CustomEvents.h"
#include "sdk/services/Facebook/FacebookEvents.h"

namespace ZRCore::Facebook {
namespace {

using ZRGameSettings::FacebookCustomEventSettings;

constexpr double CENTS_PER_DOLLAR = 100.0;

void Log(std::string_view text) { Debugging::Debugger::Log(text, SharedSystems::CORE); }

// The custom events of the core settings; none without core settings.
[[nodiscard]] std::optional<std::vector<FacebookCustomEventSettings>> CustomEventSettings() {
    const auto settings = Umbrella::GameSettingsAccess::PublishedCoreSettings();
    if (!settings) return std::nullopt;
    return settings->Facebook().CustomEvents();
}

// The first record of that exact name.
[[nodiscard]] const FacebookCustomEventSettings* FindRecord(const std::vector<FacebookCustomEventSettings>& records,
                                                            std::string_view eventName) {
    const auto found = std::ranges::find_if(
        records, [eventName](const FacebookCustomEventSettings& record) { return record.EventName() == eventName; });
    // The pointer leads into the caller's vector and is valid only while that vector lives
    // unchanged.
    return found != records.end() ? &*found : nullptr;
}

// Events without settings or without a record of their own may be sent.
[[nodiscard]] bool IsEnabled(std::string_view eventName) {
    const auto records = CustomEventSettings();
    if (!records) return true;
    const FacebookCustomEventSettings* record = FindRecord(*records, eventName);
    return record == nullptr || record->Enabled();
}

// Empty without settings or without a record of that name.
[[nodiscard]] std::vector<int> Thresholds(std::string_view eventName) {
    const auto records = CustomEventSettings();
    if (!records) return {};
    const FacebookCustomEventSettings* record = FindRecord(*records, eventName);
    return record != nullptr ? record->EventValues() : std::vector<int>{};
}

}  // namespace

// The handler keeps this pointer, so the manager must stay at one address. The subscription is the
// last member, so the state its handler uses is initialised before it.
FacebookEventsManager::FacebookEventsManager()
    : m_mediatorRevenuePaid(ZRAds::Ads::AdEvents::OnMediatorRevenuePaidEvent().Subscribe(
          [this](const ZRAds::Ads::CoreMediatorImpressionData& impressionData) {
              OnMediatorRevenuePaid(impressionData);
          })) {
    Log("Facebook :: FacebookEventsManager initialised");
}

void FacebookEventsManager::SendFacebookEvent(const std::string& eventName, std::optional<std::int32_t> valueToSum,
                                              std::optional<vendors::social::Parameters> parameters) {
    // The switch is looked up under the name as passed in, so one record turns off a whole
    // milestone pattern.
    if (!IsEnabled(eventName)) {
        Log("Facebook :: FacebookEventsManager event is turned off and will not be sent: " + eventName);
        return;
    }
    std::string name = eventName;
    if (eventName.find(PLACEHOLDER) != std::string::npos) {
        name =
            Utils::TextReplace::All(eventName, PLACEHOLDER, valueToSum ? std::to_string(*valueToSum) : std::string());
        // Thresholds are also stored under the pattern, not the filled-in name: "ad_revenue_{0}c"
        // with 25 is looked up as the pattern and sent as "ad_revenue_25c". Without settings the
        // list is empty, so a pattern is not sent although IsEnabled lets it pass.
        const std::vector<int> thresholds = Thresholds(eventName);
        if (!valueToSum || std::ranges::find(thresholds, *valueToSum) == thresholds.end() ||
            std::ranges::find(m_completedEvents, name) != m_completedEvents.end())
            return;
        // Only milestone names are remembered; plain events may repeat freely.
        m_completedEvents.push_back(name);
    }
    Log("Facebook :: FacebookEventsManager  - Sending event: " + name);
    const vendors::social::Parameters sent = std::move(parameters).value_or(vendors::social::Parameters{});
    vendors::social::SocialSdk::LogAppEvent(
        name, valueToSum ? std::optional<float>(static_cast<float>(*valueToSum)) : std::nullopt, sent);
    // Listeners get the filled-in name and the same parameters as the SDK, an empty set when the
    // caller gave none.
    FacebookEvents::FacebookRegisteredEvent().Invoke(name, sent);
}

void FacebookEventsManager::OnMediatorRevenuePaid(const ZRAds::Ads::CoreMediatorImpressionData& impressionData) {
    if (impressionData.MediatorName == IN_HOUSE_MEDIATOR) return;
    const Umbrella::CoreAccess* core = Umbrella::Core();
    const Stats::UseStatsManager* useStats = core != nullptr ? core->GetUseStats() : nullptr;
    if (useStats == nullptr) {
        Debugging::Debugger::Error("Facebook :: no usage statistics: the ad revenue milestones wait for them");
        // The next paid impression compares the total again, so thresholds passed in the meantime
        // can still be sent then.
        return;
    }
    const float totalAdRevenue = useStats->GetTotalAdRevenue();
    // The float's error survives the widening: 0.29 becomes about 0.28999999, or 28.999999 cents,
    // which rounding turns into 29 where truncation would give 28.
    m_totalAdRevenue = totalAdRevenue;
    Log(Format("Facebook ::  totalAdRevenue: {0}", totalAdRevenue));
    // The stored value replaces the member on each impression, so the bucket decides where the
    // milestones continue after a restart.
    m_lastEventFired = SaveData::BucketCore::GetLastFiredAdRevenueEventThreshold(0);
    // Whole cents, halves to even (the default rounding mode).
    const auto cents = std::llrint(m_totalAdRevenue * CENTS_PER_DOLLAR);
    const std::string pattern(CustomEvents::AD_REVENUE_Xc);
    for (const int threshold : Thresholds(pattern)) {
        // With 57 cents, 10 sent last and thresholds 10, 25, 50 and 100, this lets 25 and 50
        // through. The list has to be ascending: once 50 has been handled, a 25 after it is
        // skipped.
        if (threshold > cents || threshold <= m_lastEventFired) continue;
        SendFacebookEvent(pattern, threshold);
        m_lastEventFired = threshold;
        Log(Format("Facebook :: Fired Revenue event for threshold {0}", threshold));
        SaveData::BucketCore::SetLastFiredAdRevenueEventThreshold(threshold);
    }
}

}  // namespace ZRCore::Facebook
