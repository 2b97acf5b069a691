/*
 * Forwards the preference calls to one platform::PreferencesStore shared by the whole process.
 * Reads, writes and Save reach it through Store, while Open and Close replace or drop it.
 */
#include "platform/engine/PlayerPrefs.h"

#include <memory>

#include "platform/prefs/PreferencesStore.h"

namespace engine {
namespace {
// Null before the first use and again after Close.
std::unique_ptr<platform::PreferencesStore> s_store;
}  // namespace

// Makes a memory-only store on demand, so calls before Open or after Close still work. The
// reference dies with the next Open or Close, so use it within one call and do not keep it.
platform::PreferencesStore& PlayerPrefs::Store() {
    if (!s_store) s_store = std::make_unique<platform::PreferencesStore>();
    return *s_store;
}

// The new store is built before the old one is destroyed, so a throwing constructor leaves the old
// store in place.
void PlayerPrefs::Open(const std::filesystem::path& file) { s_store = std::make_unique<platform::PreferencesStore>(file); }
void PlayerPrefs::Close() { s_store.reset(); }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
std::vector<std::string> PlayerPrefs::KeysWithPrefix(std::string_view prefix) { return Store().KeysWithPrefix(prefix); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }
bool PlayerPrefs::Persists() { return Store().Persists(); }

}  // namespace engine
