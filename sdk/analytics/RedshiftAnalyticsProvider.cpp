/*
 * Gathers analytics events and posts them in batches. A new event goes into m_eventCache when its
 * network time is settled and the device is online, otherwise to m_localStorage as JSON. Each new
 * event then triggers a check of the cache size, and a flush merges the stored events with the
 * cached ones, fills in late parameters and hands one body to the request queue. Only cached
 * events set off an upload; stored ones travel along with them. The address is resolved on first
 * use and kept in m_liveEndPoint.
 */
#include "sdk/analytics/RedshiftAnalyticsProvider.h"

#include <cctype>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/analytics/AnalyticsLog.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/base/Time/NTPServerTimeManager.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/services/CoreRequests/CoreRequest.h"
#include "sdk/services/Device/Application.h"
#include "sdk/services/Device/VendorID.h"
#include "sdk/settings/FirebaseManager.h"
#include "sdk/settings/GameSettingsEvents.h"

namespace ZRAnalytics::Analytics {

namespace {

namespace P = AnalyticParameterTypes;
using ZRCore::Umbrella;
using ZRCore::Debugging::Debugger;
using ZRCore::Utils::TimeUtils;

constexpr std::string_view HTTPS = "https://";
constexpr std::string_view HTTP = "http://";

// The scheme, then a host name of printable characters; no user part, which would hand the
// batches to whatever host follows it.
bool HasHostAfter(std::string_view address, std::string_view scheme) {
    if (!address.starts_with(scheme)) return false;
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 127) return false;
    const std::string_view rest = address.substr(scheme.size());
    const std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
    return !host.empty() && rest.find('@') == std::string_view::npos;
}

// A function-local static is built on the first call, so the setting is ready however early
// another file's static initialiser asks for it.
std::string& DefaultEndPointSetting() {
    static std::string s_endPoint(RedshiftAnalyticsProvider::DEFAULT_END_POINT);
    return s_endPoint;
}

// Null both when there is no settings access and when the access has no core settings yet, so
// callers need a single check.
std::shared_ptr<ZRGameSettings::GameSettings> CoreSettings() {
    const Umbrella::GameSettingsAccess* settings = Umbrella::GameSettings();
    return settings ? settings->GetCoreSettings() : nullptr;
}

// Reads a time held as any of three number types; a double loses its fraction, so 12.9 gives 12. A
// missing entry, a null or any other type gives nullopt.
std::optional<std::int64_t> WholeNumber(const ParameterValue* value) {
    if (!value) return std::nullopt;
    if (const auto* number = value->As<std::int64_t>()) return *number;
    if (const auto* number = value->As<std::int32_t>()) return *number;
    if (const auto* number = value->As<double>()) return static_cast<std::int64_t>(*number);
    return std::nullopt;
}

}  // namespace

// Plain http is allowed here, unlike for an override. The call has to come before the first
// GetLiveAPIEndPoint, which copies the address; a later change no longer reaches that provider.
void RedshiftAnalyticsProvider::SetDefaultEndPoint(std::string address) {
    if (!HasHostAfter(address, HTTPS) && !HasHostAfter(address, HTTP)) {
        Debugger::Error("RedshiftAnalyticsProvider.SetDefaultEndPoint() - refused an address without a host: " +
                        address);
        return;
    }
    DefaultEndPointSetting() = std::move(address);
}

const std::string& RedshiftAnalyticsProvider::DefaultEndPoint() { return DefaultEndPointSetting(); }

bool RedshiftAnalyticsProvider::IsAcceptableEndPoint(std::string_view address) {
    return HasHostAfter(address, HTTPS);
}

void RedshiftAnalyticsProvider::Start() {
    // The handler captures this, so the subscription is held in a member and must not outlive the
    // provider.
    m_settingsUpdated =
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { UpdateLiveAPIEndPoint(); });
}

void RedshiftAnalyticsProvider::AddProviderParameters(BaseSchema& event) {
    event.SetDictValue<P::GameInfoID>(std::string(GAME_INFO_ID));
    const Umbrella::CoreAccess* core = Umbrella::Core();
    event.SetDictValue<P::AppInstallID>(BaseSchema::Text(core ? core->GetInstallID() : std::nullopt));
    event.SetDictValue<P::GameDeviceVersion>(std::string(ZRCore::Utils::Application::GetApplicationVersion()));
    event.SetDictValue<P::GameDevicePlatform>("android");
}

void RedshiftAnalyticsProvider::LogEventInternal(SentEvent& event) {
    // Caching comes first so that the new event counts towards the batch size checked next.
    CacheEvent(event);
    TryFlushCacheOnNewEvents();
}

void RedshiftAnalyticsProvider::CacheEvent(SentEvent& event) {
    const ParameterTable& table = event.Table();
    const ParameterValue* ntp = table.Find(P::EventInfoCreatedNTP::NAME);
    // Once the time manager has used up its retries, waiting would bring no network time, so the
    // event is accepted without one and CompleteForUpload deals with the gap.
    const bool timeSettled =
        (ntp && !ntp->IsNull()) || ZRCore::Utils::NTPServerTimeManager::HasExceededMaxRetries();
    const bool online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    if (timeSettled && online) {
        // The event's JSON is written for the log only when someone reads it.
        if (AnalyticsLogIsRead()) LogCachedEvent(AnalyticProviderLocalStorage::JsonOf(table));
        // Logging has to come before this: for the last reader KeepTable moves the table out of
        // the event, and neither table nor ntp may be read afterwards.
        m_eventCache.push_back(event.KeepTable());
        return;
    }
    // Written once, for the log and the device store alike.
    std::optional<std::string> json = AnalyticProviderLocalStorage::JsonOf(table);
    if (AnalyticsLogIsRead()) LogCachedEvent(json);
    m_localStorage.SaveEventJson(std::move(json));
}

void RedshiftAnalyticsProvider::LogCachedEvent(const std::optional<std::string>& json) {
    LogAnalytics("Firehose CacheEvent() json: " + json.value_or(std::string()));
}

void RedshiftAnalyticsProvider::TryFlushCacheOnNewEvents() {
    LogAnalytics("Firehose TryFlushCache()");
    if (m_suspendHasBegun) return;
    // With a CountToSend of 5, four cached events wait and the fifth sends them all. Events that
    // went to the device store do not count.
    if (const auto settings = CoreSettings();
        settings && static_cast<std::int64_t>(m_eventCache.size()) < settings->Analytics().CountToSend())
        return;
    FlushCache();
}

void RedshiftAnalyticsProvider::FlushSession() { FlushCache(); }

void RedshiftAnalyticsProvider::FlushCache() {
    LogAnalytics("Firehose FlushCache() m_eventCache.Count: " + std::to_string(m_eventCache.size()));
    // Stored events wait for the next upload of an event in memory.
    if (m_eventCache.empty()) return;
    SendEventsToHTTP();
    // The tables were moved from but still occupy the vector. Without the clear they would count
    // towards the next batch and be sent as emptied tables.
    m_eventCache.clear();
}

void RedshiftAnalyticsProvider::SendEventsToHTTP() {
    LogAnalytics("Firehose SendEventsToHTTP() m_eventCache.Count: " + std::to_string(m_eventCache.size()));
    // The stored events are the older ones: they go first, so that the batch keeps creation order.
    std::vector<ParameterTable> batch = m_localStorage.GetAllEvents(true);
    // The cache is emptied after the upload, so its tables move rather than copy.
    batch.insert(batch.end(), std::make_move_iterator(m_eventCache.begin()),
                 std::make_move_iterator(m_eventCache.end()));
    // Completing comes before the exits below, so a batch that is stored again already carries the
    // times and player id known now. A time that is still null gets another try at the next
    // upload.
    for (ParameterTable& table : batch) CompleteForUpload(table);
    LogAnalytics("Firehose SendEventsToHTTP() total events with saved events: " + std::to_string(batch.size()));
    const std::string address = GetLiveAPIEndPoint();
    if (address.empty()) {
        Debugger::Error("Firehose SendEventsToHTTP() no api Endpoint");
        m_localStorage.SaveEvent(batch);
        return;
    }
    if (!Umbrella::Core()) {
        // Without the request queue the batch waits on the device rather than being lost.
        Debugger::Error("Firehose SendEventsToHTTP() no request queue; the events stay stored");
        // The whole batch is written back, including the events that had come from the store.
        m_localStorage.SaveEvent(batch);
        return;
    }
    AddEventToServer(address, BatchBody(batch));
}

void RedshiftAnalyticsProvider::CompleteForUpload(ParameterTable& table) {
    const ParameterValue* ntp = table.Find(P::EventInfoCreatedNTP::NAME);
    if (!ntp || ntp->IsNull()) {
        const std::optional<std::int64_t> created = WholeNumber(table.Find(P::EventInfoCreated::NAME));
        const std::optional<std::int64_t> ntpNow = TimeUtils::GetEpochTimeMillsNTP();
        if (created && ntpNow) {
            // The age is measured on the device clock alone, so a wrong clock cancels out as long
            // as it was not changed in between. Created at 1,000,000 with the device now at
            // 1,060,000 gives an age of 60,000; with network time at 1,090,000 the event is dated
            // 1,030,000.
            const std::int64_t age = TimeUtils::GetEpochTimeMills() - *created;
            table.Set(std::string(P::EventInfoCreatedNTP::NAME), *ntpNow - age);
        } else {
            table.Set(std::string(P::EventInfoCreatedNTP::NAME), nullptr);
        }
    }
    const ParameterValue* playerId = table.Find(P::GamePlayerID::NAME);
    const std::string* playerText = playerId ? playerId->As<std::string>() : nullptr;
    if (!playerText || playerText->empty()) {
        // Logged only when the entry exists but holds no usable text; an absent entry is filled in
        // silently.
        if (playerId) LogAnalytics("FlushCache() updating event with PlayerID");
        const Umbrella::CoreAccess* core = Umbrella::Core();
        table.Set(std::string(P::GamePlayerID::NAME), BaseSchema::Text(core ? core->GetPlayerID() : std::nullopt));
    }
}

std::string RedshiftAnalyticsProvider::BatchBody(const std::vector<ParameterTable>& batch) {
    std::string body;
    for (const ParameterTable& table : batch) {
        // Zero until something has been written, so the reservation below is based on the first
        // table that produced text. A first event of 800 bytes in a batch of 10 reserves 800 * 10
        // * 9 / 8 = 9000 bytes.
        const std::size_t before = body.size();
        // A table too deep to write is left out, as an unwritable event always was.
        (void)ZRCore::Utils::JsonSerializer::JsonEncode(table, body);
        // Room for the whole batch at the size of its first event and an eighth more, so that a
        // large body is not moved again and again as it grows.
        if (before == 0) body.reserve(body.size() * batch.size() * 9 / 8);
    }
    return body;
}

// Umbrella::Core() must not be null here; SendEventsToHTTP checks it just before the call.
void RedshiftAnalyticsProvider::AddEventToServer(const std::string& address, std::string body) {
    using namespace ZRCore::CoreRequests;
    Umbrella::Core()->AddNewCoreServerRequest(
        CoreRequest(RequestMethod::POST, {}, address, std::move(body), std::nullopt,
                    {CoreRequestHeader(RequestHeader::CONTENT_TYPE, "application/json")},
                    [](const std::string&) {}, &RedshiftAnalyticsProvider::EventErrorCallback, true));
}

// Static, so the queued request holds no pointer to the provider and may fail after the provider
// is gone.
void RedshiftAnalyticsProvider::EventErrorCallback(const std::string& error) {
    engine::Debug::LogError("EventErrorCallback");
    ZRFirebase::FirebaseManager::LogMessage("EventErrorCallback error: " + error +
                                            ", vendorID: " + ZRCore::Utils::VendorID::get());
    ZRFirebase::FirebaseManager::LogException(std::runtime_error("EventErrorCallback"));
}

std::string RedshiftAnalyticsProvider::GetLiveAPIEndPoint() {
    if (!m_liveEndPoint.empty()) return m_liveEndPoint;
    const std::string stored = engine::PlayerPrefs::GetString(API_END_POINT_KEY);
    // A stored value that is not an acceptable address (an older build did not check) is ignored.
    m_liveEndPoint = IsAcceptableEndPoint(stored) ? stored : DefaultEndPoint();
    return m_liveEndPoint;
}

void RedshiftAnalyticsProvider::UpdateLiveAPIEndPoint() {
    // Dropped before any check, so only the first settings update is handled, even if it brings no
    // endpoint.
    m_settingsUpdated.Reset();
    const auto settings = CoreSettings();
    if (!settings) return;
    const std::string& endPoint = settings->Analytics().ApiEndPoint();
    if (endPoint.empty()) return;
    if (!IsAcceptableEndPoint(endPoint)) {
        Debugger::Error("Firehose UpdateLiveAPIEndPoint() refused an endpoint that is not https with a host: " +
                        endPoint);
        return;
    }
    // m_liveEndPoint is left alone: an address already resolved stays in use, so uploads do not
    // switch endpoints midway.
    engine::PlayerPrefs::SetString(API_END_POINT_KEY, endPoint);
}

}  // namespace ZRAnalytics::Analytics
