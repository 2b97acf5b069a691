#include "platform/prefs/PreferencesStore.h"

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/os/Files.h"

namespace platform {
namespace {

// Values of one type that are the same; floats by their bits, so that -0 replaces 0.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* value = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*value) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// What this user may do to the path (as root, a read-only file is still writable).
bool WritableByThisUser(const std::filesystem::path& path) { return access(path.c_str(), W_OK) == 0; }

// The journal files SQLite keeps beside the file; they belong to it and move with it.
constexpr std::string_view JOURNAL_SUFFIXES[] = {"-wal", "-shm"};

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    return Files::KeepAside(file, JOURNAL_SUFFIXES);
}

}  // namespace

PreferencesStore::PreferencesStore() = default;

PreferencesStore::PreferencesStore(std::filesystem::path file, const WritableProbe& isWritable)
    : m_file(std::move(file)) {
    const WritableProbe& writable = isWritable ? isWritable : WritableProbe(WritableByThisUser);
    std::error_code error;
    const bool exists = std::filesystem::exists(m_file, error);
    const std::filesystem::path folder = m_file.has_parent_path() ? m_file.parent_path() : std::filesystem::path(".");
    m_readOnly = exists && (!writable(m_file) || !writable(folder));
    using Access = PreferencesDatabase::Access;
    PreferencesDatabase::Opened opened =
        PreferencesDatabase::Open(m_file, m_readOnly ? Access::ReadOnly : Access::ReadWrite);
    // A folder or a damaged file in the store's place would keep every later run in memory.
    const bool misplaced = exists && !std::filesystem::is_regular_file(m_file, error);
    if (!opened.database && !m_readOnly && (opened.damaged || misplaced)) {
        if (const std::optional<std::filesystem::path> aside = MoveAside(m_file)) {
            engine::Debug::LogError(fmt::format("PreferencesStore: '{}' is not a preferences file; it is kept as '{}' "
                                                "and a new store takes its place",
                                                m_file.string(), aside->string()));
            opened = PreferencesDatabase::Open(m_file, Access::ReadWrite);
        }
    } else if (!opened.database && !m_readOnly && exists) {
        // A file that cannot be set up for writing (a full disk) still holds the player's values.
        opened = PreferencesDatabase::Open(m_file, Access::ReadOnly);
        m_readOnly = opened.database != nullptr;
    }
    m_database = std::move(opened.database);
    m_values = std::move(opened.values);
    if (m_database && m_readOnly)
        engine::Debug::LogError(fmt::format("PreferencesStore: '{}' cannot be written; its values are read, and "
                                            "nothing of this run will be saved",
                                            m_file.string()));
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
    // A value set as it stands changes nothing, so that a save after it commits, and waits on the
    // disk, only for what did change: a boot sets many values as they were.
    if (const auto entry = m_values.find(key); entry != m_values.end() && SameValue(entry->second, value)) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    m_changedKeys.emplace(key);
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PreferencesStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

std::vector<std::string> PreferencesStore::KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (auto entry = m_values.lower_bound(prefix); entry != m_values.end() && entry->first.starts_with(prefix);
         ++entry)
        keys.push_back(entry->first);
    return keys;
}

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
    const auto result = m_database->Commit(m_deleteAllPending, m_changedKeys, m_values);
    if (result == PreferencesDatabase::CommitResult::Damaged) return SaveToANewFile();
    m_lastSaveFailed = result != PreferencesDatabase::CommitResult::Committed;
    if (m_lastSaveFailed) return false;
    m_changedKeys.clear();
    m_deleteAllPending = false;
    return true;
}

bool PreferencesStore::SaveToANewFile() {
    m_database.reset();
    m_lastSaveFailed = true;
    const std::optional<std::filesystem::path> aside = MoveAside(m_file);
    if (!aside) return false;
    PreferencesDatabase::Opened opened = PreferencesDatabase::Open(m_file, PreferencesDatabase::Access::ReadWrite);
    m_database = std::move(opened.database);
    engine::Debug::LogError(fmt::format("PreferencesStore: '{}' was found damaged at a save; it is kept as '{}' and {}",
                                        m_file.string(), aside->string(),
                                        m_database ? "a new store holds this run's values"
                                                   : "no new store can be made: this run works in memory"));
    if (!m_database) return false;
    // Every value goes to the new file, not only the changed ones: it starts empty.
    PreferenceKeySet everyKey;
    for (const auto& entry : m_values) everyKey.insert(entry.first);
    m_lastSaveFailed = m_database->Commit(false, everyKey, m_values) != PreferencesDatabase::CommitResult::Committed;
    if (m_lastSaveFailed) return false;
    m_changedKeys.clear();
    m_deleteAllPending = false;
    return true;
}

bool PreferencesStore::Persists() const noexcept { return m_database && !m_readOnly && !m_lastSaveFailed; }

}  // namespace platform
