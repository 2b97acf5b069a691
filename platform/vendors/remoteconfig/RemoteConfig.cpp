#include "platform/vendors/remoteconfig/RemoteConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/records/BoundedJson.h"
#include "platform/os/Files.h"
#include "platform/vendors/FrameDelay.h"

namespace vendors::remoteconfig {
namespace {

using nlohmann::json;

// Keys of the storage file.
constexpr const char* ACTIVE = "active";
constexpr const char* FETCHED = "fetched";
constexpr const char* FETCHED_AT = "fetchedAtMs";
// Far above any real configuration; a larger file is damaged or hostile.
constexpr std::uintmax_t MAX_FILE_BYTES = 4u << 20;

std::mutex s_defaultLock;
std::shared_ptr<RemoteConfig> s_default;

[[nodiscard]] ConfigValues ValuesOf(const json& object) {
    ConfigValues values;
    for (const auto& [key, value] : object.items())
        values.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    return values;
}

// The JSON object of a file. Its values sit `valueDepth` objects down (1: the object's members,
// 2: the members of its members); a value that nests too deeply is logged and left out, so one bad
// value cannot keep the others from loading.
[[nodiscard]] std::optional<json> ReadJsonObject(const std::filesystem::path& file, std::string_view what,
                                                 std::size_t valueDepth) {
    std::error_code error;
    if (const auto size = std::filesystem::file_size(file, error); !error && size > MAX_FILE_BYTES) {
        engine::Debug::LogError(fmt::format("RemoteConfig: the {} '{}' is larger than {} bytes; it is not read.", what,
                                            file.string(), MAX_FILE_BYTES));
        return std::nullopt;
    }
    const std::optional<std::string> text = platform::Files::ReadAllText(file);
    if (!text) return std::nullopt;
    engine::BoundedJson::Parsed parsed = engine::BoundedJson::Parse(*text);
    if (!parsed.value.is_object()) {
        engine::Debug::LogError(fmt::format("RemoteConfig: the {} '{}' is not a JSON object{}.", what, file.string(),
                                            parsed.tooDeep ? " (it nests too deeply)" : ""));
        return std::nullopt;
    }
    for (const std::vector<std::string>& path : parsed.tooDeepPaths) {
        // The value holding the container left out, or the nearest object around it.
        const std::size_t depth = std::min(path.size(), valueDepth);
        json* holder = &parsed.value;
        for (std::size_t level = 0; level + 1 < depth && holder->is_object(); ++level) holder = &(*holder)[path[level]];
        if (depth == 0 || !holder->is_object()) continue;
        holder->erase(path[depth - 1]);
        engine::Debug::LogError(fmt::format("RemoteConfig: the value '{}' in the {} '{}' nests deeper than {} levels; "
                                            "it is left out.",
                                            fmt::join(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth), "."),
                                            what, file.string(), engine::BoundedJson::MAX_DEPTH));
    }
    return std::move(parsed.value);
}

// A damaged file may hold any number there: only whole milliseconds from the epoch up to the
// clock's own limit are a fetch time, so that converting it cannot overflow.
[[nodiscard]] std::optional<std::chrono::system_clock::time_point> FetchTimeOf(const json& value) {
    using Clock = std::chrono::system_clock;
    constexpr std::int64_t LATEST = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration::max()).count();
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(LATEST)
                                   : value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > LATEST)
        return std::nullopt;
    return Clock::time_point(std::chrono::milliseconds(value.get<std::int64_t>()));
}

}  // namespace

std::string_view FetchStatusName(FetchStatus status) noexcept {
    switch (status) {
        case FetchStatus::NotFetched:
            return "NotFetched";
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
        case FetchStatus::NetworkUnavailable:
            return "NetworkUnavailable";
    }
    return "Unknown";
}

std::shared_ptr<RemoteConfig> RemoteConfig::DefaultInstance() {
    const std::lock_guard lock(s_defaultLock);
    if (!s_default) {
        const std::filesystem::path folder = engine::Application::persistentDataPath();
        s_default = std::make_shared<RemoteConfig>(folder / DEFAULT_STORAGE_FILE_NAME);
    }
    return s_default;
}

void RemoteConfig::ResetDefaultInstance() {
    const std::lock_guard lock(s_defaultLock);
    s_default.reset();
}

RemoteConfig::RemoteConfig(std::filesystem::path storageFile) : m_storageFile(std::move(storageFile)) { Load(); }

Task<FetchStatus> RemoteConfig::FetchAsync(std::chrono::milliseconds cacheExpiration) {
    TaskSource<FetchStatus> source;
    FrameDelay::Post(m_fetchLatencyFrames.load(),
                     [self = shared_from_this(), cacheExpiration, source] { self->Answer(cacheExpiration, source); });
    return source.GetTask();
}

void RemoteConfig::Answer(std::chrono::milliseconds cacheExpiration, const TaskSource<FetchStatus>& source) {
    m_lastFetchStatus = Fetch(cacheExpiration);
    source.SetResult(m_lastFetchStatus);
}

FetchStatus RemoteConfig::Fetch(std::chrono::milliseconds cacheExpiration) {
    // Strictly younger: an expiration of zero always asks the service. The age is compared in
    // milliseconds, since the largest expiration does not fit in the clock's own unit.
    // A fetch time in the future (a clock set back, a damaged file) never counts as fresh.
    const Clock::time_point now = Clock::now();
    const auto age = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_fetchedAt);
    if (m_fetched && m_fetchedAt <= now && age < cacheExpiration) return FetchStatus::Success;
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        return FetchStatus::NetworkUnavailable;
    if (!m_fetchSucceeds) return FetchStatus::Failure;
    std::optional<ConfigValues> values = ReadServerValues();
    if (!values) return FetchStatus::Failure;
    m_fetched = std::move(values);
    m_fetchedAt = Clock::now();
    Store();
    return FetchStatus::Success;
}

Task<bool> RemoteConfig::ActivateAsync() {
    const bool changed = m_fetched && *m_fetched != m_active;
    if (changed) {
        m_active = *m_fetched;
        Store();
    }
    TaskSource<bool> source;
    source.SetResult(changed);
    return source.GetTask();
}

std::set<std::string, std::less<>> RemoteConfig::Keys() const {
    std::set<std::string, std::less<>> keys;
    for (const auto& entry : m_active) keys.insert(entry.first);
    return keys;
}

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    const auto found = m_active.find(key);
    return found == m_active.end() ? ConfigValue() : ConfigValue(found->second);
}

void RemoteConfig::SetServerValuesFile(std::optional<std::filesystem::path> file) {
    m_serverValuesFile = std::move(file);
}

void RemoteConfig::SetServerValue(std::string key, std::string text) {
    m_serverValues.insert_or_assign(std::move(key), std::move(text));
}

void RemoteConfig::SetFetchLatencyFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("RemoteConfig", "a fetch latency", frames)) m_fetchLatencyFrames = frames;
}

void RemoteConfig::SetStorageFile(std::filesystem::path file) {
    m_storageFile = std::move(file);
    Load();
}

std::optional<ConfigValues> RemoteConfig::ReadServerValues() const {
    ConfigValues values;
    if (m_serverValuesFile) {
        // A server whose answer cannot be read has failed the fetch.
        const std::optional<json> file = ReadJsonObject(*m_serverValuesFile, "server values file", 1);
        if (!file) {
            engine::Debug::LogError(
                fmt::format("RemoteConfig: no server values could be read from '{}'; the fetch fails.",
                            m_serverValuesFile->string()));
            return std::nullopt;
        }
        values = ValuesOf(*file);
    }
    for (const auto& [key, text] : m_serverValues) values.insert_or_assign(key, text);
    return values;
}

void RemoteConfig::Load() {
    m_active.clear();
    m_fetched.reset();
    m_fetchedAt = {};
    const std::optional<json> stored = ReadJsonObject(m_storageFile, "storage file", 2);
    if (!stored) return;
    if (const auto active = stored->find(ACTIVE); active != stored->end() && active->is_object())
        m_active = ValuesOf(*active);
    const auto fetched = stored->find(FETCHED);
    const auto fetchedAt = stored->find(FETCHED_AT);
    if (fetched == stored->end() || !fetched->is_object() || fetchedAt == stored->end()) return;
    const std::optional<Clock::time_point> time = FetchTimeOf(*fetchedAt);
    if (!time) {
        engine::Debug::LogError(fmt::format("RemoteConfig: the fetch time {} in '{}' is not a time; the fetched values "
                                            "are dropped.",
                                            fetchedAt->dump(), m_storageFile.string()));
        return;
    }
    m_fetched = ValuesOf(*fetched);
    m_fetchedAt = *time;
}

void RemoteConfig::Store() const {
    json stored = {{ACTIVE, m_active}};
    if (m_fetched) {
        stored[FETCHED] = *m_fetched;
        stored[FETCHED_AT] =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_fetchedAt.time_since_epoch()).count();
    }
    if (m_storageFile.has_parent_path()) platform::Files::CreateDirectories(m_storageFile.parent_path());
    // Files logs a failed write; the values stay active in memory for this run. A cache: a crash
    // that undoes this write only means the values are fetched again, so its folder is not synced.
    platform::Files::WriteAllTextAtomic(m_storageFile, stored.dump(), platform::Files::Durability::Cache);
}

}  // namespace vendors::remoteconfig
