#include "platform/prefs/PreferencesStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "tests/support/RunChildAndKill.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

class PreferencesStoreTest : public ::testing::Test {
protected:
    [[nodiscard]] std::filesystem::path File() const { return m_folder.Path() / "prefs.db"; }

    zrtest::TempFolder m_folder;
    std::vector<std::string> m_errors;
    ZRCore::Subscription m_capture =
        engine::Debug::MessageReceived().Subscribe([this](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Error) m_errors.push_back(line);
        });
};

TEST_F(PreferencesStoreTest, AKilledProcessLeavesExactlyTheSavedValues) {
    ASSERT_NO_FATAL_FAILURE(zrtest::RunChildAndKill(
        [this](int reportFd) {
            PreferencesStore store(File());
            store.SetInt("level", 7);
            store.SetFloat("volume", 0.25f);
            store.SetString("name", "rookie driver");
            store.SetInt("removed", 1);
            store.DeleteKey("removed");
            if (!store.Save()) _exit(1);
            store.SetInt("level", 8);
            store.SetString("unsaved", "lost");
            store.DeleteKey("volume");
            store.DeleteAll();
            store.SetInt("afterDeleteAll", 3);
            if (store.GetInt("afterDeleteAll") != 3 || store.HasKey("name")) _exit(1);
            if (write(reportFd, "!", 1) != 1) _exit(1);
        },
        [](int readFd) {
            char ready = 0;
            return read(readFd, &ready, 1) == 1;
        }));

    PreferencesStore reopened(File());
    EXPECT_EQ(reopened.GetInt("level", -1), 7);
    EXPECT_EQ(reopened.GetFloat("volume", -1.0f), 0.25f);
    EXPECT_EQ(reopened.GetString("name"), "rookie driver");
    // Each value kept its type.
    EXPECT_EQ(reopened.GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(reopened.GetString("volume", "none"), "none");
    EXPECT_EQ(reopened.GetInt("name", -1), -1);
    for (const char* key : {"removed", "unsaved", "afterDeleteAll"}) EXPECT_FALSE(reopened.HasKey(key)) << key;
    EXPECT_TRUE(m_errors.empty());
}

// Every save writes one generation to many keys; a kill during any save must leave one whole
// generation, at least the last one the child acknowledged.
TEST_F(PreferencesStoreTest, AKillAtARandomInstantNeverLeavesHalfASave) {
    constexpr int KEYS = 40;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const int acknowledgementsBeforeKill = std::uniform_int_distribution(1, 25)(random);
    const std::chrono::microseconds extraDelay(std::uniform_int_distribution(0, 3000)(random));

    int lastAcknowledged = 0;
    ASSERT_NO_FATAL_FAILURE(zrtest::RunChildAndKill(
        [this](int reportFd) {
            PreferencesStore store(File());
            for (int generation = 1;; ++generation) {
                for (int key = 0; key < KEYS; ++key) {
                    store.SetInt("int" + std::to_string(key), generation);
                    store.SetString("text" + std::to_string(key), std::string(200, 'a' + generation % 26));
                }
                store.SetFloat("generation", static_cast<float>(generation));
                if (!store.Save()) _exit(1);
                if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(1);
            }
        },
        [&](int readFd) {
            while (lastAcknowledged < acknowledgementsBeforeKill)
                if (read(readFd, &lastAcknowledged, sizeof lastAcknowledged) != sizeof lastAcknowledged) return false;
            std::this_thread::sleep_for(extraDelay);
            return true;
        }));

    PreferencesStore reopened(File());
    const float generation = reopened.GetFloat("generation");
    EXPECT_GE(generation, static_cast<float>(lastAcknowledged));
    for (int key = 0; key < KEYS; ++key) {
        EXPECT_EQ(reopened.GetInt("int" + std::to_string(key)), static_cast<int>(generation)) << key;
        EXPECT_EQ(reopened.GetString("text" + std::to_string(key)),
                  std::string(200, 'a' + static_cast<int>(generation) % 26))
            << key;
    }
}

// The journal an earlier run kept is opened as it stands, without the folder sync of a new one; a
// commit into it is as durable as one into a new journal.
TEST_F(PreferencesStoreTest, AKilledRunOnTheJournalAnEarlierRunKeptLeavesEverySavedValue) {
    {
        PreferencesStore earlier(File());
        earlier.SetInt("earlier", 1);
        earlier.SetInt("changed", 1);
        ASSERT_TRUE(earlier.Save());
    }
    std::error_code error;
    EXPECT_GE(std::filesystem::file_size(File().string() + "-wal", error), 32u) << error.message();

    ASSERT_NO_FATAL_FAILURE(zrtest::RunChildAndKill(
        [this](int reportFd) {
            PreferencesStore store(File());
            store.SetInt("changed", 2);
            store.SetString("later", "saved");
            if (!store.Save()) _exit(1);
            store.SetInt("changed", 3);
            if (write(reportFd, "!", 1) != 1) _exit(1);
        },
        [](int readFd) {
            char ready = 0;
            return read(readFd, &ready, 1) == 1;
        }));

    PreferencesStore reopened(File());
    EXPECT_EQ(reopened.GetInt("earlier"), 1);
    EXPECT_EQ(reopened.GetInt("changed"), 2);
    EXPECT_EQ(reopened.GetString("later"), "saved");
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(PreferencesStoreTest, AKeyHoldingAnotherTypeAnswersTheDefaultBeforeAndAfterSaving) {
    struct Case {
        const char* key;
        std::int32_t asInt;
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"int", 5, -1.0f, "none"},      {"float", -1, 1.5f, "none"},
        {"text", -1, -1.0f, "x"},       {"retyped", -1, -1.0f, "was an int"},
        {"missing", -1, -1.0f, "none"},
    };
    const auto check = [&cases](const PreferencesStore& store) {
        for (const Case& expected : cases) {
            SCOPED_TRACE(expected.key);
            EXPECT_EQ(store.GetInt(expected.key, -1), expected.asInt);
            EXPECT_EQ(store.GetFloat(expected.key, -1.0f), expected.asFloat);
            EXPECT_EQ(store.GetString(expected.key, "none"), expected.asString);
        }
    };
    {
        PreferencesStore store(File());
        store.SetInt("int", 5);
        store.SetFloat("float", 1.5f);
        store.SetString("text", "x");
        store.SetInt("retyped", 9);
        store.SetString("retyped", "was an int");
        check(store);
        EXPECT_TRUE(store.Save());
    }
    check(PreferencesStore(File()));
}

TEST_F(PreferencesStoreTest, DeleteAllThenSaveRemovesEveryEarlierKey) {
    {
        PreferencesStore store(File());
        store.SetInt("a", 1);
        store.SetString("b", "two");
        ASSERT_TRUE(store.Save());
        store.DeleteAll();
        store.SetFloat("c", 3.0f);
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    PreferencesStore reopened(File());
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.GetFloat("c"), 3.0f);
}

TEST_F(PreferencesStoreTest, AFailedSaveKeepsTheChangesForTheNextOne) {
    PreferencesStore store(File());
    store.SetInt("score", 10);

    // Another connection holding the write lock makes the commit fail at once.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find("locked"), std::string::npos) << m_errors[0];
    EXPECT_EQ(store.GetInt("score"), 10);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferencesStore(File()).GetInt("score"), 10);
}

// A Save commits only when some value differs from what is stored: with another connection
// holding the write lock, a commit fails, and a Save with nothing to commit succeeds.
TEST_F(PreferencesStoreTest, ASaveCommitsOnlyValuesThatChanged) {
    struct Case {
        const char* name;
        std::function<void(PreferencesStore&)> set;
        bool commits;
    };
    const std::vector<Case> cases = {
        {"the same values",
         [](PreferencesStore& s) {
             s.SetInt("i", 1);
             s.SetFloat("f", 0.0f);
             s.SetString("t", "x");
         },
         false},
        {"another int", [](PreferencesStore& s) { s.SetInt("i", 2); }, true},
        {"the int as a float", [](PreferencesStore& s) { s.SetFloat("i", 1.0f); }, true},
        {"minus zero", [](PreferencesStore& s) { s.SetFloat("f", -0.0f); }, true},
        {"another text", [](PreferencesStore& s) { s.SetString("t", "y"); }, true},
        {"a new key", [](PreferencesStore& s) { s.SetInt("new", 1); }, true},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = m_folder.Path() / ("case" + std::to_string(index) + ".db");
        PreferencesStore store(file);
        store.SetInt("i", 1);
        store.SetFloat("f", 0.0f);
        store.SetString("t", "x");
        ASSERT_TRUE(store.Save());

        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        c.set(store);
        EXPECT_EQ(store.Save(), !c.commits);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // A commit that failed is made by the next save.
        EXPECT_TRUE(store.Save());
    }
}

TEST_F(PreferencesStoreTest, AFileInAMissingFolderIsLoggedOnceAndTheStoreWorksInMemory) {
    const std::filesystem::path file = m_folder.Path() / "missing" / "prefs.db";
    PreferencesStore store(file);
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find(file.string()), std::string::npos) << m_errors[0];

    store.SetString("name", "kept in memory");
    EXPECT_EQ(store.GetString("name"), "kept in memory");
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Persists());
    EXPECT_EQ(m_errors.size(), 1u);
}

// The bytes of a file, or nothing for a folder.
[[nodiscard]] std::optional<std::string> Contents(const std::filesystem::path& path) {
    if (std::filesystem::is_directory(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the statements on the file with a connection of SQLite's own; true when they all ran.
bool RunSql(const std::filesystem::path& file, const char* statements) {
    sqlite3* connection = nullptr;
    const bool ran = sqlite3_open(file.c_str(), &connection) == SQLITE_OK &&
                     sqlite3_exec(connection, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(connection);
    return ran;
}

// Paths in the folder whose names begin with prefix, without the journals kept beside them.
[[nodiscard]] std::vector<std::filesystem::path> Named(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found;
}

// Removes the journal a closed store keeps beside its file, so that the file alone holds the
// values: the journal's copies of the pages would otherwise stand in for damaged ones.
void RemoveJournal(const std::filesystem::path& file) {
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

// A store that could not be opened used to keep every later run in memory, a fresh install each
// time: it is kept beside the new one, byte for byte, and the new one saves.
TEST_F(PreferencesStoreTest, AnUnreadableFileIsKeptAsideAndANewStoreTakesItsPlace) {
    const auto writeFile = [this](const std::string& bytes) { std::ofstream(File(), std::ios::binary) << bytes; };
    std::string database;
    {
        PreferencesStore store(File());
        for (int key = 0; key < 200; ++key) store.SetString("key" + std::to_string(key), std::string(100, 'v'));
        ASSERT_TRUE(store.Save());
    }
    RemoveJournal(File());
    database = *Contents(File());
    ASSERT_GT(database.size(), 8192u);
    std::string badHeader = database;
    badHeader.replace(0, 16, "not a database!");

    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"not SQLite", [&] { writeFile(std::string(4096, 'x')); }},
        {"cut short", [&] { writeFile(database.substr(0, database.size() / 2)); }},
        {"damaged header", [&] { writeFile(badHeader); }},
        {"a folder", [this] { std::filesystem::create_directory(File()); }},
        // Valid SQLite files of another program, which used to make every run a fresh install.
        {"another table of that name", [this] { ASSERT_TRUE(RunSql(File(), "CREATE TABLE preferences (a, b)")); }},
        {"a view of that name",
         [this] { ASSERT_TRUE(RunSql(File(), "CREATE TABLE t (x); CREATE VIEW preferences AS SELECT x FROM t")); }},
        {"a trigger that aborts every save",
         [this] {
             ASSERT_TRUE(RunSql(File(),
                                "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                "value); CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT "
                                "RAISE(ABORT, 'no'); END"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(File());
        RemoveJournal(File());
        c.damage();
        const std::optional<std::string> damaged = Contents(File());
        m_errors.clear();
        {
            PreferencesStore store(File());
            EXPECT_TRUE(store.Persists());
            store.SetInt("boot", 1);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(PreferencesStore(File()).GetInt("boot"), 1);
        const std::vector<std::filesystem::path> aside = Named(m_folder.Path(), "prefs.db.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Contents(aside[0]), damaged);
        ASSERT_FALSE(m_errors.empty());
        EXPECT_NE(m_errors.back().find("kept as '" + aside[0].string() + "'"), std::string::npos) << m_errors.back();
        std::filesystem::remove_all(aside[0]);
    }
}

// A damaged page that only a write reads (here the index of the keys) used to make every save fail
// for ever: the file is kept aside as at an open, and the save lands in a new file with every value.
TEST_F(PreferencesStoreTest, DamageFoundAtASaveIsKeptAsideAndTheSaveGoesToANewFile) {
    {
        PreferencesStore store(File());
        for (int key = 0; key < 200; ++key) store.SetString("key" + std::to_string(key), std::string(100, 'v'));
        ASSERT_TRUE(store.Save());
    }
    RemoveJournal(File());
    int indexPage = 0;
    int pageSize = 0;
    {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &connection), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(connection,
                                     "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                     "WHERE name = 'sqlite_autoindex_preferences_1'",
                                     -1, &statement, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        indexPage = sqlite3_column_int(statement, 0);
        pageSize = sqlite3_column_int(statement, 1);
        sqlite3_finalize(statement);
        sqlite3_close(connection);
    }
    ASSERT_GT(indexPage, 1);
    {
        std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(indexPage - 1) * pageSize);
        file << std::string(static_cast<std::size_t>(pageSize), 'Z');
    }
    const std::string garbled = *Contents(File());

    {
        PreferencesStore store(File());
        ASSERT_EQ(store.GetString("key7"), std::string(100, 'v'));
        m_errors.clear();
        store.SetInt("boot", 2);
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(store.Persists());
        store.SetInt("boot", 3);
        EXPECT_TRUE(store.Save());
    }
    const std::vector<std::filesystem::path> aside = Named(m_folder.Path(), "prefs.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0]), garbled);
    ASSERT_FALSE(m_errors.empty());
    EXPECT_NE(m_errors.back().find("was found damaged at a save; it is kept as '" + aside[0].string() +
                                   "' and a new store holds this run's values"),
              std::string::npos)
        << m_errors.back();
    PreferencesStore reopened(File());
    EXPECT_EQ(reopened.GetInt("boot"), 3);
    EXPECT_EQ(reopened.GetString("key199"), std::string(100, 'v'));
}

// A full disk used to make the run a fresh install: the store could not be set up for writing. It
// is read instead, and nothing is claimed saved. The disk is a small memory file system of the
// test's own, so the test needs the right to mount one.
TEST_F(PreferencesStoreTest, AFullDiskAtTheStartShowsTheValuesAndClaimsNoSave) {
    const std::filesystem::path disk = m_folder.Path() / "disk";
    std::filesystem::create_directory(disk);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "this process may not mount a file system";
    struct Unmount {
        const std::filesystem::path& disk;
        ~Unmount() { umount2(disk.c_str(), MNT_DETACH); }
    } unmount{disk};
    const std::filesystem::path file = disk / "prefs.db";
    {
        PreferencesStore store(file);
        store.SetInt("boot", 4);
        store.SetString("install", "id-1");
        ASSERT_TRUE(store.Save());
    }
    const auto fillDisk = [&disk] {
        std::ofstream filler(disk / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    };
    // With the journal an earlier run kept the store opens for writing, and the full disk shows
    // at the first save; without it the journal cannot even be made, which shows at the start.
    for (const bool journalKept : {true, false}) {
        SCOPED_TRACE(journalKept ? "journal kept" : "no journal");
        if (!journalKept) RemoveJournal(file);
        fillDisk();
        m_errors.clear();
        PreferencesStore store(file);
        EXPECT_EQ(store.GetInt("boot"), 4);
        EXPECT_EQ(store.GetString("install"), "id-1");
        EXPECT_EQ(store.Persists(), journalKept);
        store.SetInt("boot", 5);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Persists());
        ASSERT_FALSE(m_errors.empty());
        EXPECT_NE(m_errors.back().find(journalKept ? "cannot save to" : "nothing of this run will be saved"),
                  std::string::npos)
            << m_errors.back();
        EXPECT_TRUE(Named(disk, "prefs.db.damaged-").empty());
    }
}

// Root may write a read-only file, so the store is told the file or its folder is read-only; the
// connection is then opened read-only by SQLite itself, which holds for root too.
TEST_F(PreferencesStoreTest, AStoreThatCannotBeWrittenShowsItsValuesAndRefusesEverySave) {
    {
        PreferencesStore store(File());
        store.SetInt("boot", 4);
        store.SetString("install", "id-1");
        ASSERT_TRUE(store.Save());
    }
    const std::string before = *Contents(File());
    for (const bool folderReadOnly : {false, true}) {
        SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
        m_errors.clear();
        const std::filesystem::path readOnly = folderReadOnly ? m_folder.Path() : File();
        {
            PreferencesStore store(File(), [&readOnly](const std::filesystem::path& path) { return path != readOnly; });
            EXPECT_EQ(store.GetInt("boot"), 4);
            EXPECT_EQ(store.GetString("install"), "id-1");
            ASSERT_EQ(m_errors.size(), 1u);
            EXPECT_NE(m_errors[0].find("nothing of this run will be saved"), std::string::npos) << m_errors[0];
            store.SetInt("boot", 5);
            EXPECT_FALSE(store.Save());
            EXPECT_FALSE(store.Persists());
            EXPECT_EQ(m_errors.size(), 1u);
        }
        EXPECT_EQ(Contents(File()), before);
        EXPECT_TRUE(Named(m_folder.Path(), "prefs.db.damaged-").empty());
    }
}

// A folder this user may not write: the journal's index cannot be made there, and the file is
// still read. Root may write any folder, so this runs only for other users.
TEST_F(PreferencesStoreTest, AFolderThisUserMayNotWriteIsRead) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any folder";
    {
        PreferencesStore store(File());
        store.SetInt("boot", 4);
        ASSERT_TRUE(store.Save());
    }
    std::filesystem::permissions(m_folder.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    PreferencesStore store(File());
    EXPECT_EQ(store.GetInt("boot"), 4);
    EXPECT_FALSE(store.Persists());
    std::filesystem::permissions(m_folder.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

}  // namespace
}  // namespace platform
