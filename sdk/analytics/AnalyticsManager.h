#pragma once
// The single entry point of every analytics event. Closed events are sent at once; open events
// are kept, one per class or one per integer key, until they are closed or the session is
// flushed. Sending one event: the server components add their parameters, then every provider
// adds its own, then every provider receives the event (a provider that throws is logged and the
// others still run).
//
// The manager also keeps the game session id (an MD5 of the vendor id and the time, kept across a
// pause of at most SESSION_RESUME_WINDOW_MS), sends the session start and end events on focus
// changes, sends the install event once per install, and flushes everything on pause and quit.
//
// An event handed to an add operation belongs to the manager from then on. Main thread only.

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "sdk/analytics/BaseProvider.h"
#include "sdk/analytics/ClosedSchema.h"
#include "sdk/analytics/OpenSchema.h"

namespace ZRCore {
class ServerInterface;
}

namespace ZRAnalytics::Analytics {

class DebugAnalyticsProvider;

class AnalyticsManager {
public:
    static constexpr std::int64_t SESSION_RESUME_WINDOW_MS = 120000;

    AnalyticsManager();
    virtual ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // Checks the session id, creates and registers the debug provider, then the configured one
    // (may be null), and sends the install event when this install has not sent it yet.
    void Initialize(std::vector<ZRCore::ServerInterface*> serverInterfaces, BaseProvider* provider);
    // A null or destroyed provider is ignored.
    void RegisterProvider(BaseProvider* provider);

    // A null event throws ArgumentNullException.
    virtual void AddInstantEvent(std::unique_ptr<ClosedSchema> event);
    // Keeps the event under its class; a class already open keeps its first event.
    void AddOpenEvent(std::unique_ptr<OpenSchema> event);
    // As AddOpenEvent, only when the core settings' analytics area is in debug mode.
    void AddOpenDebugEvent(std::unique_ptr<OpenSchema> event);
    // The key the event is kept under; -1 when it is not kept. Keys are never handed out twice.
    int AddOpenEventWithKey(std::unique_ptr<OpenSchema> event);
    int AddOpenDebugEventWithKey(std::unique_ptr<OpenSchema> event);

    // The open event of class T, made and kept when there is none.
    template <std::derived_from<OpenSchema> T>
    [[nodiscard]] T* GetOpenOrJoinEvent() {
        if (auto* open = dynamic_cast<T*>(FindOpen(typeid(T)))) return open;
        auto event = std::make_unique<T>();
        T* created = event.get();
        LogAnalyticsLine("GetOpenOrJoinEvent() creating new event. type: ", typeid(T));
        m_openSchemas.emplace_back(std::type_index(typeid(T)), std::move(event));
        return created;
    }
    // The event of class T under the key; a new one replaces an event of another class there.
    template <std::derived_from<OpenSchema> T>
    [[nodiscard]] T* GetOpenOrJoinEventWithKey(int key) {
        const auto found = m_openKeySchemas.find(key);
        if (found != m_openKeySchemas.end())
            if (auto* open = dynamic_cast<T*>(found->second.get())) return open;
        auto event = std::make_unique<T>();
        T* created = event.get();
        ReportJoinWithKey(found != m_openKeySchemas.end(), typeid(T));
        m_openKeySchemas[key] = std::move(event);
        return created;
    }
    // Sends the open event of class T and forgets it; nothing when none is open.
    template <std::derived_from<OpenSchema> T>
    void CloseOpenEvent() {
        CloseOpen(typeid(T));
    }
    // Sends the event under the key and forgets it, when it is a T.
    template <std::derived_from<OpenSchema> T>
    void CloseOpenEventWithKey(int key) {
        CloseOpenWithKey(key, [](const OpenSchema& event) { return dynamic_cast<const T*>(&event) != nullptr; },
                         typeid(T));
    }

    // Sends every open event, then flushes the providers.
    void FlushSession();
    void DoOnApplicationPause(bool paused);
    void AppSuspendHasBegun(bool suspended);
    // Flushes the session, then resets the event validator.
    void DoOnApplicationQuit();

    [[nodiscard]] static const std::string& GetGameSessionID() noexcept;
    [[nodiscard]] static const std::string& GetEngineSessionID() noexcept;

    [[nodiscard]] int AppInstallKey() const noexcept { return m_appInstallKey; }

private:
    using OpenByClass = std::vector<std::pair<std::type_index, std::unique_ptr<OpenSchema>>>;

    void LogEvent(BaseSchema& event);
    void ApplyProviderChanges(BaseSchema& event);
    void CloseAnyOpenEvents();
    [[nodiscard]] OpenSchema* FindOpen(const std::type_info& type) const;
    void CloseOpen(const std::type_info& type);
    void CloseOpenWithKey(int key, bool (*isWanted)(const OpenSchema&), const std::type_info& type);
    void ReportJoinWithKey(bool replacesOther, const std::type_info& type) const;
    static void LogAnalyticsLine(std::string_view text, const std::type_info& type);
    [[nodiscard]] static bool IsDebugMode();

    static void TryGenerateNewSessionID(bool fromPauseEvent);
    static void HandleSessionIDEnd();
    void SessionStartEvent();
    void SessionEndEvent();
    void TrySendPlayerInstallEvent();
    void UpdateAppInstalledAnalyticEvent();
    [[nodiscard]] std::vector<BaseProvider*> LiveProviders() const;

    std::vector<engine::Ref<BaseProvider>> m_providersList;
    OpenByClass m_openSchemas;
    std::map<int, std::unique_ptr<OpenSchema>> m_openKeySchemas;
    int m_openSchemaKeyIndex = 0;
    std::recursive_mutex m_flushSessionLock;
    std::vector<engine::Ref<ZRCore::ServerInterface>> m_serverInterfaces;
    int m_appInstallKey = -1;
    ZRCore::Subscription m_loadingCompleted;
};

}  // namespace ZRAnalytics::Analytics
