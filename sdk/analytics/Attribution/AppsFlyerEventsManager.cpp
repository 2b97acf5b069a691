/*
 * Listens to game, ad and settings events, turns each into an event name with an optional number,
 * and passes it to SendAppsFlyerEvent, which checks the settings, fills in the name and calls the
 * SDK. Three coroutines on a shared host add the timed part: two keep the active-play count
 * m_gameplayTime, one counting it up and one clearing it when the player is idle, and the third
 * samples the session statistics. Revenue takes its own path from OnMediatorRevenuePaidEvent: a
 * running total, a saved threshold, then a record sent straight to the SDK without the gate.
 * m_completedEvents, shared by the templated events, remembers what has gone out.
 */
#include "sdk/analytics/Attribution/AppsFlyerEventsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Format.h"
#include "platform/engine/Input.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/impressions/CoreAdImpressionData.h"
#include "sdk/ads/providers/AdsProviderBase.h"
#include "sdk/analytics/Attribution/AppsFlyerEvents.h"
#include "sdk/analytics/Attribution/AttributionLog.h"
#include "sdk/analytics/Attribution/CustomEvents.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Encoding/TextReplace.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/SaveData/BucketAttribution.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/services/Device/VendorID.h"
#include "sdk/settings/GameSettings.h"
#include "sdk/settings/GameSettingsEvents.h"

namespace ZRAttribution::Attribution {
namespace {

using ZRCore::SaveData::BucketAttribution;
using ZRGameSettings::AppsFlyerCustomEvents;

// Kept as float: a double constant would widen the product in ToCents and could change which way
// an amount rounds.
constexpr float CENTS_PER_DOLLAR = 100.0f;

// Asked anew on each call, so newly published settings count from the next event on. Empty while
// no settings are published, which the callers treat as everything switched off.
[[nodiscard]] std::optional<ZRGameSettings::AppsFlyer> AttributionSettings() {
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    if (!settings) return std::nullopt;
    return settings->AppsFlyer();
}

// The first entry of exactly that name; none without settings or without such an entry.
[[nodiscard]] std::optional<AppsFlyerCustomEvents> CustomEventSettings(std::string_view eventName) {
    const auto settings = AttributionSettings();
    if (!settings) return std::nullopt;
    const std::vector<AppsFlyerCustomEvents>& entries = settings->CustomEvents();
    const auto found = std::ranges::find_if(
        entries, [eventName](const AppsFlyerCustomEvents& entry) { return entry.EventName() == eventName; });
    if (found == entries.end()) return std::nullopt;
    // Returned by value because the entries belong to the local settings, which end with this
    // function.
    return *found;
}

// A missing entry and a disabled one give the same answer, so an event must be listed in the
// settings before it can be sent.
[[nodiscard]] bool ShouldSendEvent(std::string_view eventName) {
    const auto entry = CustomEventSettings(eventName);
    return entry && entry->Enabled();
}

// Doesn't look at Enabled. The revenue code therefore walks its thresholds and steps for a
// disabled event too, and only the gate holds the sending back.
[[nodiscard]] std::vector<int> GetEventValuesByEventName(std::string_view eventName) {
    const auto entry = CustomEventSettings(eventName);
    return entry ? entry->EventValues() : std::vector<int>{};
}

// Null while there is no core; callers then skip their event.
[[nodiscard]] ZRCore::Stats::UseStatsManager* UseStats() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    return core ? core->GetUseStats() : nullptr;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
[[nodiscard]] std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

[[nodiscard]] std::string_view AdFormatName(ZRAds::Ads::AdFormat format) {
    switch (format) {
        case ZRAds::Ads::AdFormat::INTERSTITIAL: return "interstitial";
        case ZRAds::Ads::AdFormat::REWARD: return "reward";
        case ZRAds::Ads::AdFormat::BANNER: return "banner";
        case ZRAds::Ads::AdFormat::MREC: return "mrec";
        case ZRAds::Ads::AdFormat::NATIVE: return "native";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler that
    // checks switches can report a newly added format.
    return "";
}

// An object that can't be encoded becomes "{}", so the parameter that carries it still holds valid
// JSON.
[[nodiscard]] std::string CompactJson(const ZRCore::Utils::JsonObject& object) {
    std::string text;
    return ZRCore::Utils::JsonSerializer::JsonEncode(object, text) ? text : std::string("{}");
}

// Keeps the key in the object with a null value when there is no text, instead of dropping it.
[[nodiscard]] ZRCore::Utils::JsonValue TextOrNull(const std::optional<std::string>& text) {
    return text ? ZRCore::Utils::JsonValue(*text) : ZRCore::Utils::JsonValue(nullptr);
}

}  // namespace

// Subscribes to all sources and starts the timed routines, so creating the object is enough to
// make it work. The handlers and coroutines use this object, which is why it can't be copied.
AppsFlyerEventsManager::AppsFlyerEventsManager() {
    using ZRAds::Ads::AdEvents;
    using ZRAds::Ads::AdsProviderBase;
    LogAttribution("AppsFlyerEventsManager initialised");
    m_subscriptions.push_back(
        ZRGameCore::Events::GameCoreEvents::LevelCompleted().Subscribe([this] { HandleLevelAchievedEvent(); }));
    m_subscriptions.push_back(
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { CheckShouldLogAdRevenue(); }));
    // The subscription above reports later changes only, so the current setting is read once here.
    CheckShouldLogAdRevenue();
    m_subscriptions.push_back(AdsProviderBase::OnInterstitialAdShowSucceededEvent().Subscribe(
        [this] { SendAdEvent(APPSFLYER_AD_VIEW_EVENT, INTERSTITIAL_TYPE_NAME); }));
    m_subscriptions.push_back(AdsProviderBase::OnInterstitialAdClickedEvent().Subscribe(
        [this](const std::string&) { SendAdEvent(APPSFLYER_AD_CLICK_EVENT, INTERSTITIAL_TYPE_NAME); }));
    m_subscriptions.push_back(AdsProviderBase::OnRewardedVideoAdStartedEvent().Subscribe(
        [this](const ZRAds::Ads::CoreAdImpressionData&) { SendAdEvent(APPSFLYER_AD_VIEW_EVENT, REWARD_TYPE_NAME); }));
    m_subscriptions.push_back(AdsProviderBase::OnRewardedVideoAdClickedEvent().Subscribe(
        [this](const std::string&) { SendAdEvent(APPSFLYER_AD_CLICK_EVENT, REWARD_TYPE_NAME); }));
    m_subscriptions.push_back(AdEvents::OnMediatorRevenuePaidEvent().Subscribe(
        [this](const ZRAds::Ads::CoreMediatorImpressionData& impression) { OnMediatorRevenuePaidEvent(impression); }));
    using Stats = ZRCore::Stats::UseStatsManager;
    // These two subscriptions feed the watched-count events. The provider events above feed the
    // plain ad view and click events, so one ad can lead to both kinds.
    m_subscriptions.push_back(AdEvents::InterstitialAdShown().Subscribe([this](const std::string&) {
        SendWatchedCountEvent(&Stats::GetInterstitialsWatched, "interstitials", CustomEvents::X_INT_WATCHED);
    }));
    m_subscriptions.push_back(AdEvents::RewardAdShown().Subscribe([this](const std::string&) {
        SendWatchedCountEvent(&Stats::GetRewardsWatched, "rewards", CustomEvents::X_RV_WATCHED);
    }));
    // Without a host the three timed routines don't run, while everything driven by events still
    // works.
    auto* host = ZRCore::Utils::CoroutineHelper::Instance();
    if (host) {
        m_routines.push_back(host->Run(RecordNonIdleGamePlay()));
        m_routines.push_back(host->Run(ResetGameplayTimeOnIdle()));
    }
    m_subscriptions.push_back(ZRCore::Events::CoreEvents::OnCombinedRevenuePaidEvent().Subscribe(
        [this](float revenue) { VerifyAndSendCombinedRevenueEvent(revenue); }));
    // Raised after the combined-revenue subscription, so a revenue figure published in response
    // already finds its handler.
    ZRCore::Events::CoreEvents::SendAppsflyerInitialised();
    if (host) m_routines.push_back(host->Run(SendMinGamePlayEvent()));
    // Read once and kept, since LogAppsFlyerAdRevenue adds the same values to each impression
    // record.
    m_deviceCategory = {{"os_version", engine::SystemInfo::operatingSystem()},
                        {"device_model", engine::SystemInfo::deviceModel()},
                        // The engine layer knows the app by its identifier only.
                        {"app_name", engine::Application::identifier()},
                        {"sdk_version", std::string(SDK_VERSION)}};
}

// The coroutines work on this object's members, so they have to be stopped before it goes. Exist
// is asked first, so Instance is not used once the host is gone.
AppsFlyerEventsManager::~AppsFlyerEventsManager() {
    if (!ZRCore::Utils::CoroutineHelper::Exist()) return;
    for (const engine::Coroutine& routine : m_routines) ZRCore::Utils::CoroutineHelper::Instance()->Stop(routine);
}

// ---- The gate ------------------------------------------------------------------------------------

void AppsFlyerEventsManager::SendAppsFlyerEvent(const std::string& eventName,
                                                const std::optional<Parameters>& parameters, int value) {
    // Checked with the name as passed in, placeholder included, because that is how the settings
    // list it.
    if (!ShouldSendEvent(eventName)) {
        LogAttribution("AppsFlyerEventsManager event is turned off and will not be sent: " + eventName);
        return;
    }
    const Parameters sent = parameters.value_or(Parameters{});
    std::string name = eventName;
    // Only templated names use value. With 5 and 10 listed, "name_{0}" and 5 send "name_5" once, 6
    // sends nothing, and 10 sends "name_10". A name without the placeholder ignores value and may
    // go out any number of times.
    if (eventName.find(PLACEHOLDER) != std::string::npos) {
        name = ZRCore::Utils::TextReplace::All(eventName, PLACEHOLDER, std::to_string(value));
        const std::vector<int> values = GetEventValuesByEventName(eventName);
        if (std::ranges::find(values, value) == values.end() ||
            std::ranges::find(m_completedEvents, name) != m_completedEvents.end())
            return;
        // Stores the filled-in name, not the template, so each listed value has its own single
        // use.
        m_completedEvents.push_back(name);
    }
    LogAttribution("AppsFlyerEventsManager - Sending event: " + name);
    vendors::attribution::AttributionSdk::SendEvent(name, sent);
    AppsFlyerEvents::SendAppsFlyerRegisteredEvent(name, sent);
}

// ---- Levels, ad views and clicks, watched counts --------------------------------------------------

void AppsFlyerEventsManager::HandleLevelAchievedEvent() {
    const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
    const auto* progress = gameCore ? gameCore->ProgressManager() : nullptr;
    // Without the progress service there is no level to report, and nothing is sent.
    if (!progress) return;
    // The progress service has already moved on to the next level.
    SendLevelAchievedEvent(progress->GetCurrentLevel() - 1, std::nullopt);
}

void AppsFlyerEventsManager::SendLevelAchievedEvent(int level, std::optional<float> score) {
    // The two events number the level differently: for level 4, counted from 0, af_level is "4"
    // while the templated event gets 5. The first goes out for each level if enabled, the second
    // only for listed numbers.
    Parameters parameters{{"af_level", std::to_string(level)}};
    // The score is left out when absent, and otherwise has eight decimals: 12.5 becomes
    // "12.50000000".
    if (score) parameters.emplace("af_score", fmt::format("{:.8f}", *score));
    SendAppsFlyerEvent(std::string(LEVEL_ACHIEVED_EVENT), parameters, 0);
    SendAppsFlyerEvent(std::string(CustomEvents::X_LEVEL_ACHIEVED), std::nullopt, level + 1);
}

// The view and click names have no placeholder, so the 0 passed as value has no effect and each
// view or click can be sent.
void AppsFlyerEventsManager::SendAdEvent(std::string_view eventName, std::string_view adType) {
    SendAppsFlyerEvent(std::string(eventName),
                       Parameters{{std::string(APPSFLYER_AD_TYPE_PARAM), std::string(adType)}, {"af_currency", "USD"}},
                       0);
}

// The member pointer picks the counter, so interstitials and rewards share this code. Most counts
// end at the gate: with only 10 listed, the count must be exactly 10 when the ad is shown.
void AppsFlyerEventsManager::SendWatchedCountEvent(int (ZRCore::Stats::UseStatsManager::*count)() const,
                                                   std::string_view countName, std::string_view eventName) {
    const ZRCore::Stats::UseStatsManager* stats = UseStats();
    if (!stats) return;
    const int watched = (stats->*count)();
    LogAttribution(ZRCore::Format("CustomEvent - {0} count: {1}", countName, watched));
    SendAppsFlyerEvent(std::string(eventName), std::nullopt, watched);
}

// Caches the switch for LogAppsFlyerAdRevenue; each settings update runs this again. Without
// settings the switch is off.
void AppsFlyerEventsManager::CheckShouldLogAdRevenue() {
    const auto settings = AttributionSettings();
    m_shouldLogAdRevenue = settings && settings->SendRevenueData();
    LogAttribution(std::string("AppsFlyerEventsManager - sendRevenueData: ") + (m_shouldLogAdRevenue ? "True" : "False"));
}

// ---- Revenue -------------------------------------------------------------------------------------

std::int32_t AppsFlyerEventsManager::ToCents(double dollars) noexcept {
    // 0.125 dollars gives 12.5 and so 12 cents, while 0.375 gives 37.5 and so 38.
    const float cents = static_cast<float>(dollars) * CENTS_PER_DOLLAR;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<std::int32_t>(std::nearbyint(cents));
}

void AppsFlyerEventsManager::VerifyAndSendCombinedRevenueEvent(float revenue) {
    // Taken from the saved data at each call, so thresholds fired in an earlier run are not fired
    // again.
    m_lastFiredThreshold = BucketAttribution::LastFiredRevenueThreshold();
    ProcessRevenueEvent(GetEventValuesByEventName(CustomEvents::REVENUE_OVER_Xc), ToCents(revenue),
                        m_lastFiredThreshold, &BucketAttribution::SetLastFiredRevenueThreshold,
                        CustomEvents::REVENUE_OVER_Xc);
}

void AppsFlyerEventsManager::ProcessRevenueEvent(const std::vector<int>& values, std::int32_t revenueInCents,
                                                 std::int32_t lastRevenueThreshold, ThresholdSetter saveThreshold,
                                                 std::string_view eventName) {
    // With values 10, 50 and 100, a last threshold of 10 and revenue of 60 cents, 10 is skipped as
    // done, 50 is sent and saved, and 100 is skipped as not reached. One large payment can fire
    // several values in a single call.
    for (const int value : values) {
        if (value > revenueInCents || value <= lastRevenueThreshold) continue;
        SendAppsFlyerEvent(std::string(eventName), std::nullopt, value);
        LogAttribution(ZRCore::Format("CustomEvent - Fired revenue event for {0}c", value));
        saveThreshold(value);
        // Moves the local limit along with the saved one. A duplicate, or a smaller value further
        // down the list, is then skipped, so the list needs ascending order for each threshold to
        // get its turn.
        lastRevenueThreshold = value;
    }
}

void AppsFlyerEventsManager::OnMediatorRevenuePaidEvent(const ZRAds::Ads::CoreMediatorImpressionData& impression) {
    // An exact, case-sensitive match, unlike the lookup in GetMediationNetwork.
    if (impression.MediatorName == IN_HOUSE_MEDIATOR) return;
    HandleOnAdRevenuePaid(impression);
    HandleOnAdRevenueOverCentsPaid();
    LogAppsFlyerAdRevenue(impression);
}

void AppsFlyerEventsManager::HandleOnAdRevenuePaid(const ZRAds::Ads::CoreMediatorImpressionData& impression) {
    using ZRAds::Ads::AdFormat;
    // The format is optional, and an empty one differs from both values, so an impression without
    // a format isn't added to the total either.
    if (impression.AdFormat != AdFormat::INTERSTITIAL && impression.AdFormat != AdFormat::REWARD) return;
    // The total starts at zero with this object and isn't saved. A missing revenue adds nothing.
    m_totalRevenue += impression.Revenue.value_or(0.0);
    LogAttribution(ZRCore::Format("Custom event - total ad revenue: {0}", m_totalRevenue));
    const std::int32_t cents = ToCents(m_totalRevenue);
    const std::string pattern(CustomEvents::X_C_ADS);
    for (const int step : GetEventValuesByEventName(pattern)) {
        // A step seen for the first time gets an entry of zero. The reference lets the loop below
        // update the count in place.
        std::int32_t& fired = m_monetaryEventsFired[step];
        // Whole steps reached, less those already counted. With step 10, a total of 25 cents gives
        // 2 due; at 31 cents 3 are reached and 2 counted, so 1 is due. A step of 0 would divide by
        // zero and is made to yield nothing.
        const std::int32_t due = (step != 0 ? cents / step : 0) - fired;
        for (std::int32_t sent = 0; sent < due; ++sent) {
            SendAppsFlyerEvent(pattern, std::nullopt, step);
            // Sent once per step reached, so the name may go again at the next one.
            std::erase(m_completedEvents, ZRCore::Utils::TextReplace::All(pattern, PLACEHOLDER, std::to_string(step)));
            // Counts the step even when the gate refused it, so enabling the event later doesn't
            // send the steps already passed.
            ++fired;
        }
    }
}

// Works on the total kept by the usage statistics, not on m_totalRevenue, and has its own saved
// threshold, apart from the one for combined revenue.
void AppsFlyerEventsManager::HandleOnAdRevenueOverCentsPaid() {
    const ZRCore::Stats::UseStatsManager* stats = UseStats();
    if (!stats) return;
    const std::int32_t cents = ToCents(stats->GetTotalAdRevenue());
    const std::int32_t lastThreshold = BucketAttribution::LastAdRevenueOverCentsThreshold();
    LogAttribution(ZRCore::Format("CustomEvent - ad revenue {0}c, last fired threshold: {1}", cents, lastThreshold));
    ProcessRevenueEvent(GetEventValuesByEventName(CustomEvents::AD_REVENUE_OVER_Xc), cents, lastThreshold,
                        &BucketAttribution::SetLastAdRevenueOverCentsThreshold, CustomEvents::AD_REVENUE_OVER_Xc);
}

// Ignores case and accepts a part of the network's name: "abc" finds a network called "X_ABC". The
// first match in the SDK's own order wins, so a short name can match more than one; a name found
// nowhere becomes CUSTOM.
vendors::attribution::MediationNetwork AppsFlyerEventsManager::GetMediationNetwork(std::string_view mediatorName) {
    using vendors::attribution::AttributionSdk;
    const std::string wanted = Lower(std::string(mediatorName));
    for (const auto network : AttributionSdk::MediationNetworks())
        if (Lower(std::string(AttributionSdk::MediationNetworkName(network))).find(wanted) != std::string::npos)
            return network;
    return vendors::attribution::MediationNetwork::CUSTOM;
}

void AppsFlyerEventsManager::LogAppsFlyerAdRevenue(const ZRAds::Ads::CoreMediatorImpressionData& impression) {
    using ZRCore::Utils::JsonObject;
    // Stops only this record. The revenue milestones handled just before it don't depend on the
    // switch.
    if (!m_shouldLogAdRevenue) return;
    const double revenue = impression.Revenue.value_or(0.0);
    const auto network = GetMediationNetwork(impression.MediatorName);
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    // The SDK takes a flat map of strings, so this object and the device data are encoded to text
    // and travel as single parameters.
    const JsonObject customerUserId{{"app_install_id", TextOrNull(core ? core->GetInstallID() : std::nullopt)},
                                    {"game_player_id", TextOrNull(core ? core->GetPlayerID() : std::nullopt)},
                                    {"vendorID", ZRCore::Utils::VendorID::get()}};
    JsonObject deviceCategory;
    for (const auto& [key, value] : m_deviceCategory) deviceCategory.Set(key, value);
    const Parameters additional{
        {"customer_user_id", CompactJson(customerUserId)},
        {"ad_unit", impression.AdFormat ? std::string(AdFormatName(*impression.AdFormat)) : std::string()},
        {"placement", impression.AdNetworkPlacementID},
        {"segment", impression.AdSegmentName},
        {"device_category", CompactJson(deviceCategory)}};
    vendors::attribution::AttributionSdk::LogAdRevenue({impression.AdNetworkName, network, "USD", revenue}, additional);
    // Built only for the log line below; the SDK has already received the map itself.
    JsonObject additionalJson;
    for (const auto& [key, value] : additional) additionalJson.Set(key, value);
    ZRCore::Debugging::Debugger::LogSync(
        ZRCore::Format("Logging AppsFlyer ad impression: {0} / {1} / {2} / {3}", impression.AdNetworkName,
                       vendors::attribution::AttributionSdk::MediationNetworkName(network), revenue,
                       CompactJson(additionalJson)),
        SharedSystems::ATTRIBUTION);
}

// ---- Play time -----------------------------------------------------------------------------------

void AppsFlyerEventsManager::DoOnApplicationPause(bool pause) {
    // A full-screen ad can itself pause the app, and that must not cost the player the active time
    // counted so far. Resuming changes nothing.
    if (!pause || ZRCore::Umbrella::AdsAccess::IsAdShowing()) return;
    LogAttribution("Pause observed - Resetting non idle gameplay timer");
    m_gameplayTime = 0;
}

engine::Routine AppsFlyerEventsManager::RecordNonIdleGamePlay() {
    co_await engine::WaitForSecondsRealtime{MIN_GAMEPLAY_EVENT_WAIT_TIME};
    while (true) {
        // One tick per second, held while an ad is showing.
        if (!ZRCore::Umbrella::AdsAccess::IsAdShowing()) ++m_gameplayTime;
        // 60 ticks give value 1 and 120 give 2. If an ad holds the count at 60, this asks again
        // each second, and the gate's memory of sent names stops the repeats. The same memory
        // keeps minute 1 from going out again after a reset.
        if (m_gameplayTime % MINUTE_LENGTH_SECONDS == 0)
            SendAppsFlyerEvent(std::string(CustomEvents::X_MINS_GAMEPLAY), std::nullopt,
                               m_gameplayTime / MINUTE_LENGTH_SECONDS);
        co_await engine::WaitForSecondsRealtime{MIN_GAMEPLAY_EVENT_WAIT_TIME};
    }
}

engine::Routine AppsFlyerEventsManager::ResetGameplayTimeOnIdle() {
    const auto settings = AttributionSettings();
    // Read once when the routine starts, so a later settings change doesn't reach it. Zero or less
    // ends the routine at once and switches the idle reset off.
    const int threshold = settings ? settings->IdleThresholdSeconds() : DEFAULT_IDLE_THRESHOLD;
    float idleTime = 0.0f;
    while (threshold > 0) {
        if (!ZRCore::Umbrella::AdsAccess::IsAdShowing()) {
            // Unscaled time keeps idleness in real seconds even when the game slows or stops its
            // own clock. While an ad shows, the idle time stands still.
            idleTime += engine::Time::unscaledDeltaTime();
            // A button held down counts as activity as well as a new press.
            if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButton(0)) idleTime = 0.0f;
        }
        if (idleTime >= static_cast<float>(threshold)) {
            LogAttribution("Idle observed - Resetting non idle gameplay timer");
            idleTime = 0.0f;
            m_gameplayTime = 0;
        }
        // Has to run every frame, because the delta added above covers a single frame.
        co_await engine::NextFrame{};
    }
}

engine::Routine AppsFlyerEventsManager::SendMinGamePlayEvent() {
    co_await engine::WaitForSecondsRealtime{MIN_GAMEPLAY_EVENT_WAIT_TIME};
    while (true) {
        if (const ZRCore::Stats::UseStatsManager* stats = UseStats()) {
            // Comes from the statistics, not from m_gameplayTime, so the pause and idle resets
            // don't affect this event.
            const std::int64_t seconds = stats->GetAdExclusiveSessionTime();
            // 120 seconds give value 2. A second sample within the same second asks for the same
            // name, which the gate sends only once.
            if (seconds % MINUTE_LENGTH_SECONDS == 0)
                SendAppsFlyerEvent(std::string(CustomEvents::X_MINGAMEPLAY), std::nullopt,
                                   static_cast<int>(seconds / MINUTE_LENGTH_SECONDS));
        }
        co_await engine::WaitForSecondsRealtime{MIN_GAMEPLAY_EVENT_WAIT_TIME};
    }
}

}  // namespace ZRAttribution::Attribution
