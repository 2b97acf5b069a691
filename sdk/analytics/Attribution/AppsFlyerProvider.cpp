/*
 * Brings the attribution SDK up in stages and passes the game's calls on to the helper that exists
 * at each stage. Initialise connects the listener, sets the customer id and puts the start into
 * the start-up queue; StartAppsFlyer, called from that queue, starts the SDK and makes the
 * cross-promotion manager; the SDK's first answer then makes the events manager. Until its helper
 * exists, a forwarded call is dropped, except a cross-promotion click, which goes to the base
 * class. Without a development key none of these stages begins.
 */
#include "sdk/analytics/Attribution/AppsFlyerProvider.h"

#include <memory>
#include <utility>

#include "platform/vendors/attribution/AttributionSdk.h"
#include "sdk/analytics/Attribution/AppsFlyerCrossPromoManager.h"
#include "sdk/analytics/Attribution/AppsFlyerEventsListener.h"
#include "sdk/analytics/Attribution/AppsFlyerEventsManager.h"
#include "sdk/analytics/Attribution/AttributionLog.h"
#include "sdk/analytics/Events/AttributionSchemas.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/services/Device/VendorID.h"

namespace ZRAttribution::Attribution {
namespace {

using vendors::attribution::AttributionSdk;

// A static inside the function is built on first use, so the key can be set at any point of
// program start, whatever the order of initialisation.
std::optional<std::string>& DevKey() {
    static std::optional<std::string> s_devKey;
    return s_devKey;
}

[[nodiscard]] ZRCore::EventsQueue* TheEventsQueue() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    return core ? core->EventsQueue() : nullptr;
}

}  // namespace

// Has to run before the provider is constructed: the constructor copies the key, and a later
// change doesn't reach an existing provider.
void AppsFlyerProvider::SetDevKey(std::optional<std::string> devKey) { DevKey() = std::move(devKey); }

// An unset key becomes an empty one, which Initialise takes as the sign not to start.
AppsFlyerProvider::AppsFlyerProvider() : m_devKey(DevKey().value_or(std::string())) {}

AppsFlyerProvider::~AppsFlyerProvider() {
    // The queue entry points at this object, so it's withdrawn if the start hasn't run yet. After
    // the start, StartAppsFlyer has already removed it.
    if (ZRCore::EventsQueue* queue = TheEventsQueue(); queue && m_inEventsQueue)
        queue->Unsubscribe({*this, &AppsFlyerProvider::StartAppsFlyer, "StartAppsFlyer"});
}

void AppsFlyerProvider::Initialise() {
    LogAttribution("AppsFlyer Initialise");
    if (m_devKey.empty()) {
        LogAttribution("AppsFlyer - no development key configured: the attribution SDK is not started");
        return;
    }
    AttributionSdk::SetIsDebug(false);
    using Listener = AppsFlyerEventsListener;
    // The subscriptions come before the SDK is set up, so a callback raised during set-up already
    // has its handler. This one changes the provider's state; the five below only write to the
    // logs.
    m_subscriptions.push_back(Listener::OnAppsFlyerStartedEvent().Subscribe(
        [this](const vendors::attribution::RequestEventArgs&) { OnAppsFlyerStarted(); }));
    m_subscriptions.push_back(
        Listener::OnDeepLinkReceivedEvent().Subscribe([](const vendors::attribution::DeepLinkEventArgs& args) {
            ReportCallback("onDeepLinkReceived", "OnDeepLinkReceived status: ",
                           vendors::attribution::DeepLinkStatusName(args.status));
        }));
    m_subscriptions.push_back(Listener::OnConversionDataSuccessEvent().Subscribe([](const std::string& data) {
        ReportCallback("onConversionDataSuccess", "OnConversionDataSuccess data: ", data);
    }));
    m_subscriptions.push_back(Listener::OnConversionDataFailEvent().Subscribe([](const std::string& error) {
        ReportCallback("onConversionDataFail", "OnConversionDataFail error: ", error);
    }));
    m_subscriptions.push_back(Listener::OnAppOpenAttributionSuccessEvent().Subscribe([](const std::string& data) {
        ReportCallback("onAppOpenAttribution", "OnAppOpenAttributionSuccess attributionData: ", data);
    }));
    m_subscriptions.push_back(Listener::OnAppOpenAttributionFailEvent().Subscribe([](const std::string& error) {
        ReportCallback("onAppOpenAttributionFailure", "OnAppOpenAttributionFail error: ", error);
    }));
    // The order matters: Instance is null until Initialise has made the listener, and both InitSDK
    // and StartListening need it.
    Listener::Initialise();
    AttributionSdk::InitSDK(m_devKey, m_appID, Listener::Instance());
    Listener::Instance()->StartListening();
    AttributionSdk::EnableTCFDataCollection(true);
    // Set before the start is queued, so the SDK already has an id when it starts.
    SetCustomerUserID();
    if (ZRCore::EventsQueue* queue = TheEventsQueue()) {
        // Set before Subscribe: if the queue ran the start at once, StartAppsFlyer would clear the
        // flag, and setting it afterwards would leave it wrongly true.
        m_inEventsQueue = true;
        queue->Subscribe({*this, &AppsFlyerProvider::StartAppsFlyer, "StartAppsFlyer"}, std::string(EVENTS_QUEUE_ID));
    } else {
        ZRCore::Debugging::Debugger::Error("AppsFlyer - no start-up queue: the attribution SDK is not started");
    }
    // The player may be created or changed after this point, so the id is built again each time.
    m_subscriptions.push_back(ZRCore::Events::CoreEvents::PlayerCreated().Subscribe([this] { SetCustomerUserID(); }));
    m_subscriptions.push_back(ZRCore::Events::CoreEvents::PlayerUpdated().Subscribe([this] { SetCustomerUserID(); }));
}

void AppsFlyerProvider::SetCustomerUserID() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    ZRCore::Utils::JsonObject table;
    table.Set("vendorID", ZRCore::Utils::VendorID::get());
    const std::optional<std::string> installId = core ? core->GetInstallID() : std::nullopt;
    // A missing install id is written as null, while game_player_id is left out altogether until
    // there is a player with an id.
    table.Set("app_install_id", installId ? ZRCore::Utils::JsonValue(*installId) : ZRCore::Utils::JsonValue(nullptr));
    if (core && core->HasPlayer())
        if (const std::optional<std::string> playerId = core->GetPlayerID()) table.Set("game_player_id", *playerId);
    std::string id;
    // If encoding fails, the SDK keeps the id it had before.
    if (!ZRCore::Utils::JsonSerializer::JsonEncode(table, id, true)) return;
    AttributionSdk::SetCustomerUserId(id);
    LogAttribution("SetCustomerUserID() id: " + id);
}

void AppsFlyerProvider::StartAppsFlyer() {
    // The flag keeps the SDK start, its analytics event and the cross-promotion manager to one
    // time, even if the queue calls again.
    if (!m_appsFlyerStarted) {
        AttributionSdk::StartSDK();
        m_appsFlyerStarted = true;
        LogAttribution("AppsFlyer - AppsFlyer start called");
        SendStartCalledAnalytic();
        // Made as soon as the start has been called, without waiting for the SDK's answer, so
        // cross-promotion is ready before the events manager.
        m_appsFlyerCrossPromoManager = std::make_unique<AppsFlyerCrossPromoManager>();
    }
    // The start is a one-time entry: it takes itself out of the queue, and the cleared flag tells
    // the destructor that nothing is left to remove.
    m_inEventsQueue = false;
    if (ZRCore::EventsQueue* queue = TheEventsQueue())
        queue->Unsubscribe({*this, &AppsFlyerProvider::StartAppsFlyer, "StartAppsFlyer"});
}

void AppsFlyerProvider::SendStartCalledAnalytic() {
    // Without the analytics service the event is simply not recorded.
    if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
        analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::AppsFlyerStartCalledSchema>());
}

void AppsFlyerProvider::OnAppsFlyerStarted() {
    // Only the first notification counts. A second events manager would replace the first and lose
    // its memory of what was already sent.
    if (m_appsFlyerStartCallbackCalled) return;
    LogAttribution("AppsFlyer - SDK Started");
    m_appsFlyerStartCallbackCalled = true;
    m_appsFlyerEventsManager = std::make_unique<AppsFlyerEventsManager>();
}

// Writes the value twice: to the SDK's log under the callback's name, and to the attribution log
// after a readable prefix.
void AppsFlyerProvider::ReportCallback(const std::string& tag, const std::string& line, const std::string& value) {
    AttributionSdk::Log(tag, value);
    LogAttribution(line + value);
}

void AppsFlyerProvider::DoOnApplicationPause(bool pause) {
    // Before the SDK has answered there is no play time to reset, so the pause can be ignored.
    if (m_appsFlyerEventsManager) m_appsFlyerEventsManager->DoOnApplicationPause(pause);
}

void AppsFlyerProvider::SendLevelAchievedEvent(int level, std::optional<float> score) {
    // Levels finished before the SDK has answered are dropped, not kept for later.
    if (m_appsFlyerEventsManager) m_appsFlyerEventsManager->SendLevelAchievedEvent(level, score);
}

void AppsFlyerProvider::SendEvent(const std::string& eventName, const Parameters& parameters, int value) {
    if (m_appsFlyerEventsManager) m_appsFlyerEventsManager->SendAppsFlyerEvent(eventName, parameters, value);
}

void AppsFlyerProvider::AttributeCrossPromoClick(const CrossPromoAttributionInfo* crossPromoInfo,
                                                 ClickAttributionCallback clickAttributionCallback) {
    // Before the start the base class takes the click together with its callback. The callback is
    // moved, but only one of the two branches runs.
    if (m_appsFlyerCrossPromoManager)
        m_appsFlyerCrossPromoManager->AttributeClick(crossPromoInfo, std::move(clickAttributionCallback));
    else
        ProviderBase::AttributeCrossPromoClick(crossPromoInfo, std::move(clickAttributionCallback));
}

void AppsFlyerProvider::AttributeCrossPromoImpression(const CrossPromoAttributionInfo* crossPromoInfo) {
    // Unlike a click, an impression before the start is dropped without going to the base class.
    if (m_appsFlyerCrossPromoManager) m_appsFlyerCrossPromoManager->AttributeImpression(crossPromoInfo);
}

}  // namespace ZRAttribution::Attribution
