#include "platform/prefs/PreferencesStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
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

TEST_F(PreferencesStoreTest, AnUnopenableFileIsLoggedOnceAndTheStoreWorksInMemory) {
    const std::filesystem::path notADatabase = m_folder.Path() / "garbage.db";
    const std::string garbage(4096, 'x');
    std::ofstream(notADatabase, std::ios::binary) << garbage;

    for (const std::filesystem::path& file : {m_folder.Path() / "missing" / "prefs.db", notADatabase}) {
        SCOPED_TRACE(file.string());
        m_errors.clear();
        PreferencesStore store(file);
        ASSERT_EQ(m_errors.size(), 1u);
        EXPECT_NE(m_errors[0].find(file.string()), std::string::npos) << m_errors[0];

        store.SetString("name", "kept in memory");
        EXPECT_EQ(store.GetString("name"), "kept in memory");
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(m_errors.size(), 1u);
    }
    std::ifstream in(notADatabase, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

}  // namespace
}  // namespace platform
