/*
 * Brings remote values from the service to the game's typed reads. Initialize runs once the
 * vendor's services are up and starts a fetch on a worker; its result returns to the main thread
 * through FetchComplete and, on success, OnActivated. Two flags matter to callers: one says the
 * service exists, the other that values may be read. An outcome without a connection starts a
 * one-second poll that ends by fetching again, while an online success starts the cooldown that a
 * resume checks. Worker, continuations and poll hold the shared block, not the manager.
 */
#include "sdk/settings/RemoteConfigManager.h"

#include <atomic>
#include <chrono>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Format.h"
#include "platform/vendors/remoteconfig/EventAnalytics.h"
#include "platform/vendors/remoteconfig/RemoteConfig.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/settings/FirebaseManager.h"

namespace ZRFirebase {
namespace {

using vendors::remoteconfig::FetchStatus;
using vendors::remoteconfig::RemoteConfig;
using ZRCore::Debugging::Debugger;

constexpr const char* LOADING_KEY = "RemoteConfigManager";
constexpr const char* ENVIRONMENT_PROPERTY = "environment";
// The float is cast before the multiplication, so only whole minutes count: 60.0f becomes 60, but
// 1.5f would become 1.
constexpr std::int64_t REFETCH_INTERVAL_MS =
    static_cast<std::int64_t>(RemoteConfigManager::REFETCH_TIME_MINUTES) * ZRCore::Utils::TimeUtils::MINUTE;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::FIREBASE); }

// Tells only that some network is reachable, not that the configuration service answers; a fetch
// can still fail after this returns true.
[[nodiscard]] bool HasInternetConnection() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

// Outlives the manager, held by the fetch workers: one that ends after it is gone finds no owner.
struct RemoteConfigManager::Shared {
    RemoteConfigManager* owner;                    // main thread only
    std::atomic<bool> isInternetAvailable{false};  // m_isInternetAvailable: set on the main thread, read by fetches
    std::shared_ptr<RemoteConfig> service;         // set before the first fetch starts, never changed after

    explicit Shared(RemoteConfigManager* manager) : owner(manager) {}
};

std::string EnvironmentName(Environment environment) {
    switch (environment) {
        case Environment::PRODUCTION:
            return "production";
        case Environment::DEVELOPMENT:
            return "development";
    }
    return "unknown";
}

RemoteConfigManager::RemoteConfigManager(Environment environment)
    : m_environment(environment), m_shared(std::make_shared<Shared>(this)) {
    // Weighted, but neither waited for past the maximum loading time nor holding the loading screen.
    if (ZRCore::Loading::LoadingManager* loading = ZRCore::Umbrella::Loading())
        loading->Register(LOADING_KEY, 1.0f, false, false);
    if (FirebaseManager::IsInitialized()) {
        Initialize(true);
    } else {
        m_firebaseInitialised =
            FirebaseManager::OnFirebaseInitialisedEvent().Subscribe([this](bool ok) { Initialize(ok); });
    }
}

// Continuations and the poll test this pointer on the main thread before calling in, so the
// manager must be destroyed on that thread too.
RemoteConfigManager::~RemoteConfigManager() { m_shared->owner = nullptr; }

// The event belongs to no instance: it is built on first use and outlives the manager, so
// listeners can subscribe before one is created.
ZRCore::Event<>& RemoteConfigManager::OnRemoteConfigUpdated() {
    static ZRCore::Event<> s_event;
    return s_event;
}

void RemoteConfigManager::Initialize(bool ok) {
    // Drops the subscription so that a later raise of the event cannot initialise twice. When the
    // constructor called directly, there was none to drop.
    m_firebaseInitialised.Reset();
    // Without the services nothing is ever fetched: every read answers its default.
    if (!ok) return;
    m_shared->service = RemoteConfig::DefaultInstance();
    SetEnvironment();
    m_isInitialized = true;
    m_shared->isInternetAvailable = HasInternetConnection();
    Log("RemoteConfig initialising, internet connection: " + ZRCore::ToString(m_shared->isInternetAvailable.load()));
    FetchDataAsync();
}

void RemoteConfigManager::SetEnvironment() const {
    const std::string environment = EnvironmentName(m_environment);
    vendors::remoteconfig::EventAnalytics::SetUserProperty(ENVIRONMENT_PROPERTY, environment);
    Log("RemoteConfig environment set to: " + environment);
}

void RemoteConfigManager::FetchDataAsync() const {
    // Captures the shared block by value instead of this, because the manager may be destroyed
    // while the fetch is still running.
    ZRCore::Utils::ActionsDispatcher::RunAsync([shared = m_shared] {
        Debugger::LogSync("RemoteConfig - Fetching remote config...", SharedSystems::FIREBASE);
        // Online the service is always asked; offline cached values of any age are accepted.
        const std::chrono::milliseconds cacheExpiration =
            shared->isInternetAvailable.load() ? std::chrono::milliseconds::zero() : std::chrono::milliseconds::max();
        shared->service->FetchAsync(cacheExpiration).ContinueOnMainThread([shared](const auto& task) {
            if (shared->owner) shared->owner->FetchComplete(task.IsCompleted());
        });
    });
}

void RemoteConfigManager::FetchComplete(bool completed) {
    if (!completed) {
        Debugger::Error("Firebase RemoteConfig - Fetching hasn't finished.");
        return;
    }
    const FetchStatus status = m_shared->service->LastFetchStatus();
    // Fetched values are not readable until they are activated, so the readable flag waits for
    // OnActivated on this path.
    if (status == FetchStatus::Success) {
        m_shared->service->ActivateAsync().ContinueOnMainThread([shared = m_shared](const auto& /*activated*/) {
            if (shared->owner) shared->owner->OnActivated();
        });
        return;
    }
    Debugger::Error(ZRCore::Format(
        "Firebase RemoteConfig - Fetch was unsuccessful with status: {0}. Cached data will be used until "
        "connectivity is restored.",
        vendors::remoteconfig::FetchStatusName(status)));
    // Values an earlier run activated are readable from now on.
    m_isConfigInitialized = true;
    StartConnectivityPoll();
}

void RemoteConfigManager::OnActivated() {
    m_isConfigInitialized = true;
    // An offline fetch can succeed from cached values alone. That must not count as a remote
    // connection, so the timestamp, the loading entry and the update event are left alone and the
    // poll takes over.
    if (!m_shared->isInternetAvailable.load()) {
        Log("RemoteConfig - Using cached data. Will attempt re-fetch once connectivity is restored.");
        StartConnectivityPoll();
        return;
    }
    Log("RemoteConfig - Fetching remote data completed");
    m_hasConnectedToRemote = true;
    // Only an online activation moves the timestamp, so failed or cached fetches do not restart
    // the cooldown.
    m_lastFetchTimestamp = ZRCore::Utils::TimeUtils::GetEpochTimeMills();
    if (ZRCore::Loading::LoadingManager* loading = ZRCore::Umbrella::Loading()) loading->Unregister(LOADING_KEY);
    if (OnRemoteConfigUpdated().HasSubscribers()) OnRemoteConfigUpdated().Invoke();
}

void RemoteConfigManager::StartConnectivityPoll() const {
    if (ZRCore::Utils::CoroutineHelper* host = ZRCore::Utils::CoroutineHelper::Instance())
        host->Run(WaitForConnectivityAndRefetch(m_shared));
}

// Takes the shared block by value so the suspended routine keeps it alive. It ends after starting
// one fetch; if that fetch fails too, its completion starts a new poll.
engine::Routine RemoteConfigManager::WaitForConnectivityAndRefetch(std::shared_ptr<Shared> shared) {
    for (;;) {
        co_await engine::WaitForSeconds{CONNECTION_CHECK_INTERVAL_SECONDS};
        // The manager may have gone during the wait, so the owner is checked after each resumption
        // and before any use.
        if (!shared->owner) co_return;
        if (HasInternetConnection()) {
            // Must be set before the fetch starts: the worker reads it to choose the cache age,
            // and with false it would accept cached values again.
            shared->isInternetAvailable = true;
            Log("RemoteConfig - internet connection restored, re-fetching remote config");
            shared->owner->FetchDataAsync();
            co_return;
        }
    }
}

void RemoteConfigManager::DoOnApplicationPause(bool paused) {
    if (!paused && m_isInitialized) TryRefetchFromRemote();
}

// With the last online fetch 59 minutes ago nothing happens; at 61 minutes a fetch starts. Before
// any online success the timestamp is 0 and the cooldown looks over, so the connected flag is what
// holds the fetch back.
void RemoteConfigManager::TryRefetchFromRemote() {
    const std::int64_t elapsed = ZRCore::Utils::TimeUtils::GetEpochTimeMills() - m_lastFetchTimestamp;
    const bool cooldownOver = elapsed > REFETCH_INTERVAL_MS;
    // The recorded flag, not the reachability of this moment: a device gone offline still tries.
    const bool internetAvailable = m_shared->isInternetAvailable.load();
    Log(ZRCore::Format("RemoteConfig - Try refetch, cooldown over: {0} ({1}m), has connected: {2}, connection: {3}",
                       cooldownOver, static_cast<float>(elapsed) / 60000.0f, m_hasConnectedToRemote,
                       internetAvailable));
    if (cooldownOver && m_hasConnectedToRemote && internetAvailable) FetchDataAsync();
}

// True as soon as the service is obtained, which is before any value can be read.
bool RemoteConfigManager::IsInitialized() const { return m_isInitialized; }

// The flag is tested first because the service pointer is null until Initialize succeeds. The key
// test lets an absent key give the caller's default instead of the vendor's own empty value.
bool RemoteConfigManager::IsReadable(const std::string& key) const {
    return m_isConfigInitialized && m_shared->service->Keys().contains(key);
}

// Passing an empty optional as the default lets a caller tell an absent key from a key whose text
// is empty.
std::optional<std::string> RemoteConfigManager::GetString(const std::string& key,
                                                          std::optional<std::string> defaultValue) const {
    if (!IsReadable(key)) return defaultValue;
    return m_shared->service->GetValue(key).AsText();
}

bool RemoteConfigManager::GetBool(const std::string& key, bool defaultValue) const {
    return IsReadable(key) ? m_shared->service->GetValue(key).AsBool() : defaultValue;
}

double RemoteConfigManager::GetDouble(const std::string& key, double defaultValue) const {
    return IsReadable(key) ? m_shared->service->GetValue(key).AsDouble() : defaultValue;
}

std::int64_t RemoteConfigManager::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return IsReadable(key) ? m_shared->service->GetValue(key).AsLong() : defaultValue;
}

// Never goes back to false, so it means connected at least once, not connected now.
bool RemoteConfigManager::HasConnectedToRemote() const { return m_hasConnectedToRemote; }

}  // namespace ZRFirebase
