#include "platform/prefs/PreferencesStore.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace platform {
namespace {

// What this user may do to the path (as root, a read-only file is still writable).
bool WritableByThisUser(const std::filesystem::path& path) { return access(path.c_str(), W_OK) == 0; }

// The journal files SQLite keeps beside the file; they belong to it and move with it.
constexpr const char* JOURNAL_SUFFIXES[] = {"-wal", "-shm"};

std::string UtcTimeText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc));
}

// Renames a file that cannot be used to a free name beside it with the time, journals too, so
// nothing of it is lost and a new store can take its place. The new name, or nothing on failure.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + UtcTimeText();
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = file;
        aside += fmt::format(".damaged-{}-{}", UtcTimeText(), copy);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        engine::Debug::LogError(fmt::format("PreferencesStore: cannot move '{}' aside to '{}': {}", file.string(),
                                            aside.string(), error.message()));
        return std::nullopt;
    }
    for (const char* suffix : JOURNAL_SUFFIXES) {
        std::filesystem::path journal = file;
        journal += suffix;
        std::filesystem::path journalAside = aside;
        journalAside += suffix;
        if (std::filesystem::exists(journal, error)) std::filesystem::rename(journal, journalAside, error);
    }
    return aside;
}

}  // namespace

PreferencesStore::PreferencesStore() = default;

PreferencesStore::PreferencesStore(std::filesystem::path file, const WritableProbe& isWritable) {
    const WritableProbe& writable = isWritable ? isWritable : WritableProbe(WritableByThisUser);
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    m_readOnly = exists && (!writable(file) || !writable(folder));
    using Access = PreferencesDatabase::Access;
    PreferencesDatabase::Opened opened = PreferencesDatabase::Open(file, m_readOnly ? Access::ReadOnly : Access::ReadWrite);
    // A folder or a damaged file in the store's place would keep every later run in memory.
    const bool misplaced = exists && !std::filesystem::is_regular_file(file, error);
    if (!opened.database && !m_readOnly && (opened.damaged || misplaced)) {
        if (const std::optional<std::filesystem::path> aside = MoveAside(file)) {
            engine::Debug::LogError(fmt::format("PreferencesStore: '{}' is not a preferences file; it is kept as '{}' "
                                                "and a new store takes its place",
                                                file.string(), aside->string()));
            opened = PreferencesDatabase::Open(file, Access::ReadWrite);
        }
    }
    m_database = std::move(opened.database);
    m_values = std::move(opened.values);
    if (m_database && m_readOnly)
        engine::Debug::LogError(fmt::format("PreferencesStore: '{}' cannot be written; its values are read, and "
                                            "nothing of this run will be saved",
                                            file.string()));
}

PreferencesStore::~PreferencesStore() = default;

template <typename T>
T PreferencesStore::Get(std::string_view key, T defaultValue) const {
    const auto entry = m_values.find(key);
    if (entry == m_values.end()) return defaultValue;
    const T* value = std::get_if<T>(&entry->second);
    return value ? *value : defaultValue;
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Get(key, defaultValue);
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void PreferencesStore::Set(std::string_view key, PreferenceValue value) {
    m_values.insert_or_assign(std::string(key), std::move(value));
    m_changedKeys.emplace(key);
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PreferencesStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto entry = m_values.find(key);
    if (entry == m_values.end()) return;
    m_values.erase(entry);
    m_changedKeys.emplace(key);
}

void PreferencesStore::DeleteAll() {
    m_values.clear();
    m_changedKeys.clear();
    m_deleteAllPending = true;
}

bool PreferencesStore::Save() {
    // A file that failed to open, or that is only read, has been reported already.
    if (!m_database || m_readOnly) return false;
    if (!m_deleteAllPending && m_changedKeys.empty()) return true;
    m_lastSaveFailed = !m_database->Commit(m_deleteAllPending, m_changedKeys, m_values);
    if (m_lastSaveFailed) return false;
    m_changedKeys.clear();
    m_deleteAllPending = false;
    return true;
}

bool PreferencesStore::Persists() const noexcept { return m_database && !m_readOnly && !m_lastSaveFailed; }

}  // namespace platform
