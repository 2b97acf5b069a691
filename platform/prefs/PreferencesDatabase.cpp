#include "platform/prefs/PreferencesDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <limits>
#include <type_traits>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Overloaded.h"

namespace platform {
namespace {

// The kind column holds the value's index in PreferenceValue: part of the file format, so the
// order of the variant's types never changes.
enum Kind : int { KIND_INT = 0, KIND_FLOAT = 1, KIND_TEXT = 2 };
static_assert(std::is_same_v<std::variant_alternative_t<KIND_INT, PreferenceValue>, std::int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<KIND_FLOAT, PreferenceValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<KIND_TEXT, PreferenceValue>, std::string>);

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::optional<PreferenceValue> ColumnValue(sqlite3_stmt* statement, int kindColumn, int valueColumn) {
    switch (sqlite3_column_int(statement, kindColumn)) {
        case KIND_INT:
            return PreferenceValue(std::in_place_type<std::int32_t>, sqlite3_column_int(statement, valueColumn));
        case KIND_FLOAT:
            // SQLite stores a NaN as NULL.
            if (sqlite3_column_type(statement, valueColumn) == SQLITE_NULL)
                return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
            return PreferenceValue(static_cast<float>(sqlite3_column_double(statement, valueColumn)));
        case KIND_TEXT: return PreferenceValue(ColumnText(statement, valueColumn));
        default: return std::nullopt;
    }
}

// What SQLite answers for a file that is not a database or whose pages do not hold together.
bool IsDamage(int code) noexcept { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// The one table of the file, as SQLite keeps its definition (without "IF NOT EXISTS"), and the
// index of its primary key.
constexpr std::string_view TABLE_DEFINITION =
    "preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr std::string_view TABLE_INDEX = "sqlite_autoindex_preferences_1";

// The file as a URI for a read-only connection; '%', '?' and '#' would otherwise end or escape the path.
std::string ReadOnlyUri(const std::filesystem::path& file, bool immutable) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + (immutable ? "?immutable=1" : "?mode=ro");
}

// The journal stays beside the file between runs (SQLITE_FCNTL_PERSIST_WAL), so that a run's first
// commit appends to it and waits on the disk once, where a new journal would first sync its header
// and its folder. SQLite also syncs the folder at the first sync of any journal it opens with the
// create flag, existing or not. That first sync is the header's, and frames are written only once
// it has returned: so a journal longer than its header had its folder synced, and is opened
// without the flag. A journal of its header alone may have been cut off before that sync, and gets
// it.
constexpr off_t JOURNAL_HEADER_BYTES = 32;

int OpenKeepingJournal(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* system = static_cast<sqlite3_vfs*>(vfs->pAppData);
    struct stat status {};
    const bool keptJournal = (flags & SQLITE_OPEN_WAL) != 0 && name != nullptr && ::stat(name, &status) == 0 &&
                             status.st_size > JOURNAL_HEADER_BYTES;
    // A failed open leaves the file closed, so the plain open may follow it.
    if (keptJournal && system->xOpen(system, name, file, flags & ~SQLITE_OPEN_CREATE, outFlags) == SQLITE_OK)
        return SQLITE_OK;
    return system->xOpen(system, name, file, flags, outFlags);
}

// The operating system's file layer with OpenKeepingJournal for opening; null when it cannot be
// registered, and writable connections then use the plain layer.
const char* KeptJournalFileLayer() {
    static const char* const name = []() -> const char* {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        if (system == nullptr) return nullptr;
        static sqlite3_vfs layer = *system;
        layer.pNext = nullptr;
        layer.zName = "preferences-kept-journal";
        layer.pAppData = system;
        layer.xOpen = OpenKeepingJournal;
        return sqlite3_vfs_register(&layer, 0) == SQLITE_OK ? layer.zName : nullptr;
    }();
    return name;
}

}  // namespace

void PreferencesDatabase::CloseDatabase::operator()(sqlite3* database) const noexcept { sqlite3_close_v2(database); }
void PreferencesDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

PreferencesDatabase::PreferencesDatabase(std::filesystem::path file, Connection connection)
    : m_file(std::move(file)), m_connection(std::move(connection)) {}

// The statements go first: the connection closes only once they are finalized.
PreferencesDatabase::~PreferencesDatabase() = default;

PreferencesDatabase::Opened PreferencesDatabase::Open(const std::filesystem::path& file, Access access) {
    Opened opened;
    opened.database = Connect(file, access, false, opened.damaged);
    // Without write access to the folder the journal's index cannot be made; immutable reads the
    // file alone, which holds every save that was checkpointed.
    if (!opened.database && access == Access::ReadOnly && !opened.damaged)
        opened.database = Connect(file, access, true, opened.damaged);
    if (!opened.database) return opened;
    if (std::optional<PreferenceMap> values = opened.database->LoadAll()) {
        opened.values = std::move(*values);
    } else {
        opened.damaged = IsDamage(sqlite3_errcode(opened.database->m_connection.get()));
        opened.database.reset();
    }
    return opened;
}

std::unique_ptr<PreferencesDatabase> PreferencesDatabase::Connect(const std::filesystem::path& file, Access access,
                                                                  bool immutable, bool& damaged) {
    const bool readOnly = access == Access::ReadOnly;
    const std::string name = readOnly ? ReadOnlyUri(file, immutable) : file.string();
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &connection, flags, readOnly ? nullptr : KeptJournalFileLayer());
    // A failed open still hands out a connection, which carries the message and must be closed.
    std::unique_ptr<PreferencesDatabase> database(new PreferencesDatabase(file, Connection(connection)));
    if (opened != SQLITE_OK) {
        damaged = database->ReportFault("cannot open");
        return nullptr;
    }
    if (database->Prepare(access)) return database;
    damaged = database->m_foreignSchema || IsDamage(sqlite3_errcode(database->m_connection.get()));
    return nullptr;
}

bool PreferencesDatabase::Prepare(Access access) {
    // The tables are looked at first: a foreign file is kept aside as it was, its journal mode too.
    if (!HasOwnSchema()) return false;
    // Save's commits are the only transactions, so FULL applies to exactly those. A read-only
    // connection keeps the journal mode the file has.
    if (access == Access::ReadWrite &&
        (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=FULL") ||
         !Execute("CREATE TABLE IF NOT EXISTS " + std::string(TABLE_DEFINITION))))
        return false;
    if (access == Access::ReadWrite) {
        // Without it every run starts a new journal: as safe, with two more waits on the disk.
        int keepJournal = 1;
        static_cast<void>(sqlite3_file_control(m_connection.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keepJournal));
    }
    const std::pair<Statement*, std::string_view> statements[] = {
        {&m_selectAll, "SELECT key, kind, value FROM preferences"},
        {&m_upsert, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&m_deleteKey, "DELETE FROM preferences WHERE key = ?1"},
        {&m_deleteAll, "DELETE FROM preferences"},
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        *statement = Compile(sql);
        if (!*statement) return false;
    }
    return true;
}

bool PreferencesDatabase::HasOwnSchema() {
    const Statement schema = Compile("SELECT type, name, sql FROM sqlite_master");
    if (!schema) return false;
    const std::string table = "CREATE TABLE " + std::string(TABLE_DEFINITION);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(schema.get())) == SQLITE_ROW) {
        const std::string type = ColumnText(schema.get(), 0);
        const std::string name = ColumnText(schema.get(), 1);
        const bool own = (type == "table" && name == "preferences" && ColumnText(schema.get(), 2) == table) ||
                         (type == "index" && name == TABLE_INDEX);
        if (own) continue;
        // Another program's table of that name, a view or a trigger would make every run a fresh install.
        m_foreignSchema = true;
        engine::Debug::LogError(fmt::format("PreferencesStore: '{}' holds the {} '{}', which is not a preferences "
                                            "store's",
                                            m_file.string(), type, name));
        return false;
    }
    if (result == SQLITE_DONE) return true;
    ReportFault("cannot read the tables of");
    return false;
}

bool PreferencesDatabase::Execute(std::string_view sql) {
    const std::string text(sql);
    if (sqlite3_exec(m_connection.get(), text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    ReportFault("cannot set up");
    return false;
}

PreferencesDatabase::Statement PreferencesDatabase::Compile(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(m_connection.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK)
        ReportFault("cannot prepare a statement for");
    return Statement(statement);
}

bool PreferencesDatabase::Run(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    // Reset keeps the step's error as the connection's message, for ReportFault.
    sqlite3_reset(statement.get());
    return result == SQLITE_DONE;
}

std::optional<PreferenceMap> PreferencesDatabase::LoadAll() {
    PreferenceMap values;
    sqlite3_stmt* statement = m_selectAll.get();
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key = ColumnText(statement, 0);
        if (auto value = ColumnValue(statement, 1, 2))
            values.insert_or_assign(std::move(key), std::move(*value));
        else
            engine::Debug::LogWarning(fmt::format("PreferencesStore: skipped key '{}' of unknown kind {} in '{}'", key,
                                                  sqlite3_column_int(statement, 1), m_file.string()));
    }
    sqlite3_reset(statement);
    if (result == SQLITE_DONE) return values;
    ReportFault("cannot read");
    return std::nullopt;
}

PreferencesDatabase::CommitResult PreferencesDatabase::Commit(bool deleteAll, const PreferenceKeySet& changedKeys,
                                                              const PreferenceMap& values) {
    bool written = Run(m_begin) && (!deleteAll || Run(m_deleteAll));
    for (auto key = changedKeys.begin(); written && key != changedKeys.end(); ++key) {
        const auto value = values.find(*key);
        written = value == values.end() ? Erase(*key) : Write(*key, value->second);
    }
    if (written && Run(m_commit)) return CommitResult::Committed;
    const bool damaged = ReportFault("cannot save to");
    // A failed statement leaves the transaction open; some failed commits end it themselves.
    if (!sqlite3_get_autocommit(m_connection.get())) static_cast<void>(Run(m_rollback));
    return damaged ? CommitResult::Damaged : CommitResult::Failed;
}

bool PreferencesDatabase::Write(std::string_view key, const PreferenceValue& value) {
    sqlite3_stmt* statement = m_upsert.get();
    const int boundValue =
        std::visit(engine::Overloaded{
                       [statement](std::int32_t number) { return sqlite3_bind_int(statement, 3, number); },
                       [statement](float number) { return sqlite3_bind_double(statement, 3, number); },
                       [statement](const std::string& text) { return BindText(statement, 3, text); },
                   },
                   value);
    const bool bound = BindText(statement, 1, key) == SQLITE_OK &&
                       sqlite3_bind_int(statement, 2, static_cast<int>(value.index())) == SQLITE_OK &&
                       boundValue == SQLITE_OK;
    return bound && Run(m_upsert);
}

bool PreferencesDatabase::Erase(std::string_view key) {
    return BindText(m_deleteKey.get(), 1, key) == SQLITE_OK && Run(m_deleteKey);
}

bool PreferencesDatabase::ReportFault(std::string_view action) const {
    engine::Debug::LogError(
        fmt::format("PreferencesStore: {} '{}': {}", action, m_file.string(), sqlite3_errmsg(m_connection.get())));
    return IsDamage(sqlite3_errcode(m_connection.get()));
}

}  // namespace platform
