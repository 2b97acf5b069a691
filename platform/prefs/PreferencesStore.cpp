#include "platform/prefs/PreferencesStore.h"

#include <utility>

namespace platform {

PreferencesStore::PreferencesStore() = default;

PreferencesStore::PreferencesStore(std::filesystem::path file) : m_database(PreferencesDatabase::Open(file)) {
    if (!m_database) return;
    if (auto stored = m_database->LoadAll())
        m_values = std::move(*stored);
    else
        m_database.reset();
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
    // A file that failed to open has been reported already.
    if (!m_database) return false;
    if (!m_deleteAllPending && m_changedKeys.empty()) return true;
    if (!m_database->Commit(m_deleteAllPending, m_changedKeys, m_values)) return false;
    m_changedKeys.clear();
    m_deleteAllPending = false;
    return true;
}

}  // namespace platform
