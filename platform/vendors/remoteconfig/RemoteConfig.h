#pragma once
// The remote configuration service. A fetch asks the service for its values (or accepts the cached
// ones when they are younger than the cache expiration) and answers some frames later; activation
// makes the fetched values the ones that reads see. The last fetched values and the active values
// persist in a storage file, so a new run starts with what the last one activated.
//
// The service's values come from a JSON file the host names (an object of key to text; any other
// JSON value is kept as its JSON text) with the values set in code laid over them; without either
// the service has no values. While the engine reports the network as not reachable, a fetch that
// cannot use the cache fails with NetworkUnavailable.
//
// Both files come from outside the program and are read with bounds: a file over 4 MiB is not
// read, a value nesting deeper than BoundedJson::MAX_DEPTH is logged and left out, and a stored
// fetch time that is not whole milliseconds the clock can hold drops the cached values.
//
// FetchAsync is safe from any thread; everything else is for the main thread, where the fetch is
// answered. The first DefaultInstance call is made on the main thread, since it reads the engine's
// persistent data folder.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/vendors/remoteconfig/ConfigValue.h"
#include "platform/vendors/remoteconfig/Task.h"

namespace vendors::remoteconfig {

enum class FetchStatus { NotFetched, Success, Failure, NetworkUnavailable };

[[nodiscard]] std::string_view FetchStatusName(FetchStatus status) noexcept;

using ConfigValues = std::map<std::string, std::string, std::less<>>;

class RemoteConfig : public std::enable_shared_from_this<RemoteConfig> {
public:
    static constexpr int DEFAULT_FETCH_LATENCY_FRAMES = 2;
    static constexpr std::string_view DEFAULT_STORAGE_FILE_NAME = "remote_config.json";

    // The service of the application, its storage in the engine's persistent data folder.
    [[nodiscard]] static std::shared_ptr<RemoteConfig> DefaultInstance();
    // The next DefaultInstance is a new service on the same storage, as after a restart. Holders of
    // the old one keep it until they let go.
    static void ResetDefaultInstance();

    // Held by a shared_ptr (make_shared), which a fetch keeps until it is answered.
    explicit RemoteConfig(std::filesystem::path storageFile);

    // Completes with the fetch's status, which LastFetchStatus then answers too. Safe from any thread.
    [[nodiscard]] Task<FetchStatus> FetchAsync(std::chrono::milliseconds cacheExpiration);
    [[nodiscard]] FetchStatus LastFetchStatus() const noexcept { return m_lastFetchStatus; }
    // Completes with true when fetched values that were not active yet became active.
    [[nodiscard]] Task<bool> ActivateAsync();
    // The active keys.
    [[nodiscard]] std::set<std::string, std::less<>> Keys() const;
    // An empty value for a key that is not active.
    [[nodiscard]] ConfigValue GetValue(std::string_view key) const;

    // Host and test side: the service's values, its answers and where its state is kept.
    void SetServerValuesFile(std::optional<std::filesystem::path> file);
    void SetServerValue(std::string key, std::string text);
    // False makes every fetch that reaches the service fail with Failure.
    void SetFetchSucceeds(bool succeeds) noexcept { m_fetchSucceeds = succeeds; }
    // A negative count is logged and ignored.
    void SetFetchLatencyFrames(int frames);
    [[nodiscard]] const std::filesystem::path& StorageFile() const noexcept { return m_storageFile; }
    // Loads the fetched and active values kept there.
    void SetStorageFile(std::filesystem::path file);

private:
    using Clock = std::chrono::system_clock;

    void Answer(std::chrono::milliseconds cacheExpiration, const TaskSource<FetchStatus>& source);
    [[nodiscard]] FetchStatus Fetch(std::chrono::milliseconds cacheExpiration);
    [[nodiscard]] std::optional<ConfigValues> ReadServerValues() const;
    void Load();
    void Store() const;

    std::filesystem::path m_storageFile;
    ConfigValues m_active;
    std::optional<ConfigValues> m_fetched;  // the cache: the last values the service answered
    Clock::time_point m_fetchedAt;
    FetchStatus m_lastFetchStatus = FetchStatus::NotFetched;

    std::optional<std::filesystem::path> m_serverValuesFile;
    ConfigValues m_serverValues;
    bool m_fetchSucceeds = true;
    std::atomic<int> m_fetchLatencyFrames = DEFAULT_FETCH_LATENCY_FRAMES;  // read by FetchAsync
};

}  // namespace vendors::remoteconfig
