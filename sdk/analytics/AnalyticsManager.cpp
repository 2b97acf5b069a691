/*
 * Routes events to the registered providers and decides when each is sent. Instant events go
 * straight to LogEvent; open ones wait in a list by class or a map by key until a close call or a
 * flush takes them out and passes them to the same LogEvent. The session ids live in process-wide
 * storage, and the pause and resume times decide whether an id is kept. Initialize has to run
 * first, since it makes the id and registers the providers.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include <exception>
#include <random>

#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"
#include "platform/vendors/attribution/AttributionSdk.h"
#include "sdk/analytics/AnalyticsLog.h"
#include "sdk/analytics/DebugAnalyticsProvider.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/analytics/Events/AppInstallSchema.h"
#include "sdk/analytics/Events/SessionSchema.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SaveData/BucketAnalytics.h"
#include "sdk/core/ServerInterface.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/services/Crypto/Encryption.h"
#include "sdk/services/Device/VendorID.h"

namespace ZRAnalytics::Analytics {

namespace {

using ZRCore::Debugging::Debugger;
using ZRCore::Utils::TimeUtils;

// Process-wide session values: kept in memory only, so every cold start makes a new session.
struct SessionValues {
    std::string sessionId;
    std::string engineSessionId;
    // Both times are epoch milliseconds; both zero means that no session has been timed in this
    // process yet.
    std::int64_t previousStartTime = 0;
    std::int64_t previousEndTime = 0;
};

SessionValues& Session() {
    static SessionValues s_session;
    return s_session;
}

// The engine layer keeps no analytics session number of its own; one number drawn per process
// stands for it.
std::int64_t EngineSessionNumber() {
    static const std::int64_t s_number = [] {
        // Two 32-bit draws form 64 bits, and the shift by one clears the top bit, so the number is
        // never negative: with all bits set it is 2^63 - 1.
        std::random_device device;
        const std::uint64_t high = device();
        return static_cast<std::int64_t>(((high << 32) | device()) >> 1);
    }();
    return s_number;
}

std::string ClassName(const std::type_info& type) { return engine::FullTypeName(type); }

std::string ClassName(const BaseSchema& event) { return engine::FullTypeName(typeid(event)); }

// The returned reference stays valid after the pointer is moved into a container, because only the
// ownership moves and not the object.
template <typename Event>
Event& Required(const std::unique_ptr<Event>& event) {
    if (!event) throw ZRCore::ArgumentNullException("event");
    return *event;
}

}  // namespace

AnalyticsManager::AnalyticsManager() = default;

// Events still open are destroyed unsent here; only a close call or a flush sends them.
AnalyticsManager::~AnalyticsManager() = default;

const std::string& AnalyticsManager::GetGameSessionID() noexcept { return Session().sessionId; }

const std::string& AnalyticsManager::GetEngineSessionID() noexcept { return Session().engineSessionId; }

void AnalyticsManager::Initialize(std::vector<ZRCore::ServerInterface*> serverInterfaces, BaseProvider* provider) {
    m_serverInterfaces.assign(serverInterfaces.begin(), serverInterfaces.end());
    TryGenerateNewSessionID(false);
    engine::GameObject* debugObject = engine::GameObject::Create("DebugAnalyticsProvider");
    // The providers live as long as the manager, past the boot scene.
    engine::Object::DontDestroyOnLoad(debugObject);
    auto* debugProvider = debugObject->AddComponent<DebugAnalyticsProvider>();
    m_loadingCompleted =
        ZRCore::Loading::LoadingManager::OnLoadingCompleted().Subscribe([this] { UpdateAppInstalledAnalyticEvent(); });
    RegisterProvider(debugProvider);
    RegisterProvider(provider);
    TrySendPlayerInstallEvent();
}

// The Ref test covers null and destroyed objects and must come before typeid(*provider), which
// reads the object. Duplicates are not filtered: a provider registered twice gets each event
// twice.
void AnalyticsManager::RegisterProvider(BaseProvider* provider) {
    const engine::Ref<BaseProvider> live(provider);
    if (!live) return;
    LogAnalytics("Register Analytic Provider: " + ClassName(typeid(*provider)));
    m_providersList.push_back(live);
}

// Returns a copy of the live entries, so a provider that registers another one during a loop does
// not disturb the iteration; the newcomer joins from the next call.
std::vector<BaseProvider*> AnalyticsManager::LiveProviders() const {
    std::vector<BaseProvider*> live;
    live.reserve(m_providersList.size());
    for (const engine::Ref<BaseProvider>& provider : m_providersList)
        if (provider) live.push_back(provider.Get());
    return live;
}

// ---- Sending -----------------------------------------------------------------------------------

void AnalyticsManager::LogEvent(BaseSchema& event) {
    for (const engine::Ref<ZRCore::ServerInterface>& server : m_serverInterfaces)
        if (server) server->AddCustomAnalyticsParams(event);
    LogAnalytics("Log event: " + event.EventName());
    ApplyProviderChanges(event);
    const std::vector<BaseProvider*> providers = LiveProviders();
    for (std::size_t i = 0; i < providers.size(); ++i) {
        // The event is dropped after the send, so the last provider keeps its table without a copy.
        SentEvent sent(event, i + 1 == providers.size());
        try {
            providers[i]->LogEventInternal(sent);
        } catch (const std::exception& exception) {
            Debugger::Error(exception.what());
        }
    }
}

void AnalyticsManager::ApplyProviderChanges(BaseSchema& event) {
    // One try covers the whole loop: after a throw the remaining providers add nothing, and
    // LogEvent goes on with what the event holds by then.
    try {
        for (BaseProvider* provider : LiveProviders()) provider->AddProviderParameters(event);
    } catch (const std::exception& exception) {
        Debugger::Error(exception.what());
    }
}

void AnalyticsManager::AddInstantEvent(std::unique_ptr<ClosedSchema> event) { LogEvent(Required(event)); }

void AnalyticsManager::AddOpenEvent(std::unique_ptr<OpenSchema> event) {
    OpenSchema& open = Required(event);
    // The class of the actual object, not OpenSchema, is the key, so a derived event does not
    // clash with its base class.
    const std::type_info& type = typeid(open);
    if (FindOpen(type)) {
        // The open event keeps its join id: a rejected duplicate must not re-key what it sends.
        Debugger::Error("AddOpenEvent() open schemas already contain a schema of type " + ClassName(type));
        return;
    }
    open.SetAsNewInstance();
    LogAnalytics("AddOpenEvent(): " + ClassName(type));
    m_openSchemas.emplace_back(std::type_index(type), std::move(event));
}

int AnalyticsManager::AddOpenEventWithKey(std::unique_ptr<OpenSchema> event) {
    OpenSchema& open = Required(event);
    // GetOpenOrJoinEventWithKey can store an event under a number that the counter has not
    // reached. With the counter at 3 and key 3 taken that way, this returns -1 until that event is
    // closed or flushed, and the counter stays at 3.
    if (m_openKeySchemas.contains(m_openSchemaKeyIndex)) {
        Debugger::Error("AddOpenEventWithKey() m_openKeySchemas already contain a key of index: " +
                        std::to_string(m_openSchemaKeyIndex));
        return -1;
    }
    open.SetAsNewInstance();
    LogAnalytics("AddOpenEventWithKey(): " + ClassName(open));
    const int key = m_openSchemaKeyIndex++;
    m_openKeySchemas.emplace(key, std::move(event));
    return key;
}

bool AnalyticsManager::IsDebugMode() {
    const ZRCore::Umbrella::GameSettingsAccess* settings = ZRCore::Umbrella::GameSettings();
    const auto coreSettings = settings ? settings->GetCoreSettings() : nullptr;
    if (!coreSettings) {
        Debugger::Error("Could not add debug analytic because game settings were not found");
        return false;
    }
    return coreSettings->Analytics().DebugMode();
}

void AnalyticsManager::AddOpenDebugEvent(std::unique_ptr<OpenSchema> event) {
    // Checked before the mode, so a null event throws with debug mode off as well. Outside debug
    // mode the event is destroyed on return.
    Required(event);
    if (IsDebugMode()) AddOpenEvent(std::move(event));
}

int AnalyticsManager::AddOpenDebugEventWithKey(std::unique_ptr<OpenSchema> event) {
    Required(event);
    return IsDebugMode() ? AddOpenEventWithKey(std::move(event)) : -1;
}

// Matches the exact class only. The pointer stays good while the list grows, since the events are
// held by unique_ptr, but ends when the event is closed or flushed.
OpenSchema* AnalyticsManager::FindOpen(const std::type_info& type) const {
    for (const auto& [openType, event] : m_openSchemas)
        if (openType == std::type_index(type)) return event.get();
    return nullptr;
}

void AnalyticsManager::CloseOpen(const std::type_info& type) {
    const auto found = std::ranges::find(m_openSchemas, std::type_index(type), &OpenByClass::value_type::first);
    if (found == m_openSchemas.end()) return;
    LogAnalytics("CloseOpenEvent(): " + ClassName(type));
    // Taken out first: a provider may open another event of the class while this one is sent.
    std::unique_ptr<OpenSchema> event = std::move(found->second);
    m_openSchemas.erase(found);
    LogEvent(*event);
}

// isWanted is the dynamic_cast test of the calling template, so an event derived from the wanted
// class passes too. On a mismatch the event stays open under its key.
void AnalyticsManager::CloseOpenWithKey(int key, bool (*isWanted)(const OpenSchema&), const std::type_info& type) {
    LogAnalytics("CloseOpenEventWithKey() key: " + std::to_string(key));
    const auto found = m_openKeySchemas.find(key);
    if (found == m_openKeySchemas.end() || !isWanted(*found->second)) return;
    LogAnalytics("CloseOpenEventWithKey() type: " + ClassName(type) + ", with key: " + std::to_string(key));
    std::unique_ptr<OpenSchema> event = std::move(found->second);
    m_openKeySchemas.erase(found);
    LogEvent(*event);
}

// Called just before the new event is stored. In the replacing case the assignment that follows
// destroys the old event unsent.
void AnalyticsManager::ReportJoinWithKey(bool replacesOther, const std::type_info& type) const {
    if (replacesOther)
        Debugger::Error("GetOpenOrJoinEventWithKey() a different event type exists with the same key, overriding!");
    else
        LogAnalyticsLine("GetOpenOrJoinEventWithKey(): creating new join event. type: ", type);
}

void AnalyticsManager::LogAnalyticsLine(std::string_view text, const std::type_info& type) {
    LogAnalytics(std::string(text) + ClassName(type));
}

void AnalyticsManager::CloseAnyOpenEvents() {
    // Taken out before sending, so that events opened by a provider meanwhile wait for the next flush.
    OpenByClass byClass = std::exchange(m_openSchemas, {});
    for (auto& [type, event] : byClass) {
        LogAnalytics("CloseAnyOpenEvents() openEvent: " + ClassName(*event));
        LogEvent(*event);
    }
    // Taken only after the class events are sent, so a keyed event opened by a provider during
    // those sends still goes out in this flush. The key counter is not reset, so
    // AddOpenEventWithKey does not reuse an old key.
    std::map<int, std::unique_ptr<OpenSchema>> byKey = std::exchange(m_openKeySchemas, {});
    for (auto& [key, event] : byKey) {
        LogAnalytics("CloseAnyOpenEvents() openKeyEvent: " + std::to_string(key));
        LogEvent(*event);
    }
}

void AnalyticsManager::FlushSession() {
    // The mutex is recursive, so a provider that calls FlushSession while it is being sent an
    // event re-enters on the same thread without a deadlock.
    const std::lock_guard lock(m_flushSessionLock);
    LogAnalytics("Flush session");
    CloseAnyOpenEvents();
    for (BaseProvider* provider : LiveProviders()) {
        try {
            provider->FlushSession();
        } catch (const std::exception& exception) {
            Debugger::Error(exception.what());
        }
    }
}

// ---- Sessions ----------------------------------------------------------------------------------

void AnalyticsManager::TryGenerateNewSessionID(bool fromPauseEvent) {
    SessionValues& session = Session();
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    // An id is kept only if the last end is not before the last start and lies at most 120000 ms
    // back. Started at 1000000 and paused at 1060000, a resume at 1180000 keeps it (gap 120000)
    // and one at 1180001 makes a new one. The empty-id test covers the first call in a process.
    const bool keep = !session.sessionId.empty() &&
        !(session.previousStartTime == 0 && session.previousEndTime == 0) &&
        session.previousEndTime >= session.previousStartTime &&
        now - session.previousEndTime <= SESSION_RESUME_WINDOW_MS;
    if (!keep) {
        session.sessionId = ZRCore::Utils::Encryption::CalculateMD5Hash(
            ZRCore::Utils::VendorID::get() + std::to_string(TimeUtils::GetEpochTimeMills()));
    }
    session.previousStartTime = now;
    // A resume moves only the start, and the end stays behind it until the next pause. A second
    // resume without a pause between them therefore makes a new id.
    if (!fromPauseEvent) session.previousEndTime = now;
    session.engineSessionId = std::to_string(EngineSessionNumber());
}

void AnalyticsManager::HandleSessionIDEnd() { Session().previousEndTime = TimeUtils::GetEpochTimeMills(); }

void AnalyticsManager::SessionStartEvent() {
    SessionSchema event(SessionSchema::State::STARTED);
    LogEvent(event);
}

void AnalyticsManager::SessionEndEvent() {
    SessionSchema event(SessionSchema::State::ENDED);
    LogEvent(event);
}

void AnalyticsManager::DoOnApplicationPause(bool paused) {
    LogAnalytics(std::string("DoOnApplicationPause: ") + (paused ? "True" : "False"));
    if (paused) {
        HandleSessionIDEnd();
        SessionEndEvent();
        FlushSession();
    } else {
        // The id is settled before the start event goes out, so that event falls under the id the
        // session will use.
        TryGenerateNewSessionID(true);
        SessionStartEvent();
    }
}

void AnalyticsManager::AppSuspendHasBegun(bool suspended) {
    for (BaseProvider* provider : LiveProviders()) {
        try {
            provider->AppSuspendHasBegun(suspended);
        } catch (const std::exception& exception) {
            Debugger::Error(exception.what());
        }
    }
}

// No session end event is sent here; that comes only from a pause.
void AnalyticsManager::DoOnApplicationQuit() {
    LogAnalytics("DoOnApplicationQuit");
    FlushSession();
    if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
        if (EventValidator* validator = analytics->EventValidator()) validator->Cleanup();
}

// ---- The install event -------------------------------------------------------------------------

void AnalyticsManager::TrySendPlayerInstallEvent() {
    using ZRCore::SaveData::BucketAnalytics;
    // Without its bucket the event could not be kept to once per install.
    if (!BucketAnalytics::GetBucket() || BucketAnalytics::SentPlayerInstallEvent()) return;
    // Only opened here: UpdateAppInstalledAnalyticEvent adds the region and the attribution id and
    // closes it when loading completes.
    m_appInstallKey = AddOpenEventWithKey(std::make_unique<AppInstallSchema>());
    // Set before the event is sent, so that no second install event can follow it.
    BucketAnalytics::SetSentPlayerInstallEvent(true);
}

void AnalyticsManager::UpdateAppInstalledAnalyticEvent() {
    // Ends the subscription, so later loadings do not come back here.
    m_loadingCompleted.Reset();
    if (m_appInstallKey == -1) return;
    auto* install = GetOpenOrJoinEventWithKey<AppInstallSchema>(m_appInstallKey);
    // The fields go in before the close below, which sends the event and frees it; install must
    // not be used after that. Without the core part the country is left as it was.
    if (const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core())
        install->UpdateCountryCode(core->DeviceGetRegion());
    install->UpdateAppsFlyerID(vendors::attribution::AttributionSdk::GetDeviceId());
    CloseOpenEventWithKey<AppInstallSchema>(m_appInstallKey);
}

}  // namespace ZRAnalytics::Analytics
