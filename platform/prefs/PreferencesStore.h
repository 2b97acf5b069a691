#pragma once
// The key-value preferences store: 32-bit int, 32-bit float and text values, one value of one
// type per key, kept in memory and written to a SQLite file only by Save.
//
// Reads and writes act on the in-memory state. Save commits every change since the last save
// (sets, deletes, delete-all) in one transaction, so a crash loses only unsaved changes and never
// leaves half a save. A fault opening or writing the file is logged and leaves the in-memory state
// as it was: a failed Save can be retried. Nothing here throws. Main thread only.
//
// Opening never loses the player's data in silence: a file that is not a preferences database (or
// a folder, or another program's tables, in its place) is renamed beside itself with the time and
// a new store takes its place; a file this user may not write, or whose folder it may not write,
// is opened read-only, its values read and every Save refused, which is said once as the store
// opens; so is a file that cannot be set up for writing (a full disk). A file whose damage shows
// only when a save commits is moved aside the same way, and the save goes to a new file with every
// value in memory. A store whose file cannot be reached at all works in memory for its whole life.
// Each of these is logged as an error on the engine console.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PreferencesDatabase.h"

namespace platform {

class PreferencesStore {
public:
    // Whether this user may write a path. Root may write a read-only file, so tests of
    // read-only stores hand in their own answer.
    using WritableProbe = std::function<bool(const std::filesystem::path&)>;

    // A store with no file: it lives in memory only, and Save answers false.
    PreferencesStore();
    // Opens or creates the file and loads what it holds; an empty probe asks the operating system.
    explicit PreferencesStore(std::filesystem::path file, const WritableProbe& isWritable = {});
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // A key that is missing or holds another type answers the default.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Replaces the key's value, whatever type it held.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    // Every key that begins with the prefix, in the order of their bytes.
    [[nodiscard]] std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the unsaved changes; true once they are on disk. False when the commit failed (the
    // changes stay pending) or the store has no file or only reads it.
    bool Save();
    // True while what is set reaches the file: it is open for writing and the last commit, if
    // any, succeeded. What a run tells the player about its save rests on this.
    [[nodiscard]] bool Persists() const noexcept;

private:
    template <typename T>
    [[nodiscard]] T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, PreferenceValue value);
    // After a commit found the file damaged: moves it aside as an open would and writes every value
    // to a new file.
    bool SaveToANewFile();

    std::filesystem::path m_file;
    std::unique_ptr<PreferencesDatabase> m_database;  // null: in memory only
    PreferenceMap m_values;
    PreferenceKeySet m_changedKeys;  // set or deleted since the last save
    bool m_deleteAllPending = false;
    bool m_readOnly = false;
    bool m_lastSaveFailed = false;
};

}  // namespace platform
