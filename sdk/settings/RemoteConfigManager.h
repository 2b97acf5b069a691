#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace ZRFirebase {

enum class Environment { PRODUCTION = 0, DEVELOPMENT = 1 };

// "production", "development", or "unknown" for any other value.
[[nodiscard]] std::string EnvironmentName(Environment environment);

// The one client of the remote configuration service: waits for the vendor's services, fetches and
// activates on a worker task, polls for connectivity while it serves cached values, refetches on
// resume once an hour has passed since the last online fetch, and answers typed reads by key.
// Main thread only; only the fetch itself runs on a worker.
class RemoteConfigManager {
public:
    static constexpr float CONNECTION_CHECK_INTERVAL_SECONDS = 1.0f;
    static constexpr float REFETCH_TIME_MINUTES = 60.0f;

    explicit RemoteConfigManager(Environment environment);
    ~RemoteConfigManager();
    RemoteConfigManager(const RemoteConfigManager&) = delete;
    RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

    // Raised on the main thread after a fetch and activation that succeeded online.
    [[nodiscard]] static ZRCore::Event<>& OnRemoteConfigUpdated();

    void DoOnApplicationPause(bool paused);
    void TryRefetchFromRemote();

    [[nodiscard]] bool IsInitialized() const;
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key,
                                                       std::optional<std::string> defaultValue) const;
    [[nodiscard]] bool GetBool(const std::string& key, bool defaultValue) const;
    [[nodiscard]] double GetDouble(const std::string& key, double defaultValue) const;
    [[nodiscard]] std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const;
    [[nodiscard]] bool HasConnectedToRemote() const;

private:
    // What the fetch worker and the main-thread continuations share with the manager. It outlives
    // the manager while a fetch or the connectivity poll is under way, which then find no owner.
    struct Shared;

    void Initialize(bool ok);
    void SetEnvironment() const;
    void FetchDataAsync() const;
    void FetchComplete(bool completed);
    void OnActivated();
    void StartConnectivityPoll() const;
    static engine::Routine WaitForConnectivityAndRefetch(std::shared_ptr<Shared> shared);
    [[nodiscard]] bool IsReadable(const std::string& key) const;

    Environment m_environment;
    bool m_isInitialized = false;
    bool m_isConfigInitialized = false;
    bool m_hasConnectedToRemote = false;
    std::int64_t m_lastFetchTimestamp = 0;
    std::shared_ptr<Shared> m_shared;  // holds the recorded internet flag, which the worker reads
    ZRCore::Subscription m_firebaseInitialised;
};

}  // namespace ZRFirebase
