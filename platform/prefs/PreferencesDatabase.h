#pragma once
// The preferences store's SQLite file: one row per key, changed only by Commit's single
// transaction. WAL journal with synchronous=FULL, so a commit is on disk once Commit returns and a
// crash at any instant leaves either all of it or none of it. The journal is kept beside the file
// between runs, so that a run's first commit waits on the disk once, as every later one does.
// Every fault is logged once, with SQLite's message. A read-only connection only reads. Main
// thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Each key holds one value of one of these types.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeySet = std::set<std::string, std::less<>>;

class PreferencesDatabase {
public:
    enum class Access {
        ReadWrite,  // the file and its table are created when missing
        ReadOnly,   // nothing is ever written: not the file, its journal or its folder
    };

    struct Opened {
        std::unique_ptr<PreferencesDatabase> database;  // null when the file could not be opened and read
        PreferenceMap values;                           // every stored value
        // The file is no preferences database (not SQLite, corrupt, cut short, the tables of
        // another program), as opposed to one that cannot be reached (a missing folder, a lock, no
        // permission, a full disk).
        bool damaged = false;
    };

    // Opens the file and reads every stored value. A read-only open that cannot share the
    // journal's index (a folder nobody may write) reads the file as it is on disk.
    [[nodiscard]] static Opened Open(const std::filesystem::path& file, Access access);

    PreferencesDatabase(const PreferencesDatabase&) = delete;
    PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;
    ~PreferencesDatabase();

    enum class CommitResult {
        Committed,
        Failed,   // rolled back; the file may take a later commit (a lock, a full disk)
        Damaged,  // rolled back: the file's pages do not hold together, and no commit will land
    };
    // In one transaction: empties the table first when deleteAll, then writes every changed key
    // with its value in values, or deletes it when values no longer holds it. Rolled back on any
    // failure.
    [[nodiscard]] CommitResult Commit(bool deleteAll, const PreferenceKeySet& changedKeys,
                                      const PreferenceMap& values);

private:
    struct CloseDatabase {
        void operator()(sqlite3* database) const noexcept;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    using Connection = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    PreferencesDatabase(std::filesystem::path file, Connection connection);

    // The connection, or null with the fault logged and damaged set when SQLite says so.
    [[nodiscard]] static std::unique_ptr<PreferencesDatabase> Connect(const std::filesystem::path& file,
                                                                      Access access, bool immutable, bool& damaged);
    [[nodiscard]] bool Prepare(Access access);
    // Whether the file holds nothing but this store's table (or nothing yet); sets m_foreignSchema
    // when it holds anything else.
    [[nodiscard]] bool HasOwnSchema();
    // Every stored value; nullopt when the file cannot be read.
    [[nodiscard]] std::optional<PreferenceMap> LoadAll();
    [[nodiscard]] bool Execute(std::string_view sql);
    [[nodiscard]] Statement Compile(std::string_view sql);
    // Steps a statement without result rows to its end and resets it for the next use.
    [[nodiscard]] bool Run(const Statement& statement);
    [[nodiscard]] bool Write(std::string_view key, const PreferenceValue& value);
    [[nodiscard]] bool Erase(std::string_view key);
    // Logs the connection's last fault; true when it says the file is damaged.
    bool ReportFault(std::string_view action) const;

    std::filesystem::path m_file;
    Connection m_connection;
    Statement m_selectAll;
    Statement m_upsert;
    Statement m_deleteKey;
    Statement m_deleteAll;
    Statement m_begin;
    Statement m_commit;
    Statement m_rollback;
    bool m_foreignSchema = false;
};

}  // namespace platform
