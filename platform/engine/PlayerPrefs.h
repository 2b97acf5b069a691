#pragma once
// The engine's preferences store as the system's code reaches it: one store for the process.
// Until the host opens the file in its data folder the store lives in memory only. Values change
// in memory; Save commits them (see platform::PreferencesStore). Main thread only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class PreferencesStore;
}

namespace engine {

class PlayerPrefs {
public:
    // Replaces the store by the one in that file; unsaved changes of the old store are dropped.
    static void Open(const std::filesystem::path& file);
    // Back to an empty store in memory (tests, and the host at the end of a run).
    static void Close();

    [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    // Every key that begins with the prefix, in the order of their bytes.
    [[nodiscard]] static std::vector<std::string> KeysWithPrefix(std::string_view prefix);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // True once every change is on disk.
    static bool Save();
    // True while changes reach the file (see platform::PreferencesStore::Persists).
    [[nodiscard]] static bool Persists();

private:
    static platform::PreferencesStore& Store();
};

}  // namespace engine
