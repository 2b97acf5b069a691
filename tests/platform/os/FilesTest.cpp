/*
 * Exercises the file helpers in a temporary folder: atomic writes, reads, making and deleting
 * folders, and the choice of the default data folder. The fixture collects every error line logged
 * during a test, so each test checks the returned value and also whether the failure was logged,
 * and how often. Listing the folder afterwards shows whether a write left anything extra behind.
 */
#include "platform/os/Files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // The names in the test's folder, to show that no temporary file is left behind.
    [[nodiscard]] std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.Path())) names.insert(entry.path().filename());
        return names;
    }

    zrtest::TempFolder m_folder;
    std::vector<std::string> m_errors;
    // Declared after m_errors, which its handler fills: members are built in order and destroyed
    // in reverse, so the list outlives the subscription.
    ZRCore::Subscription m_capture =
        engine::Debug::MessageReceived().Subscribe([this](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Error) m_errors.push_back(line);
        });
};

TEST_F(FilesTest, AnAtomicWriteReplacesTheFileAndLeavesNothingElse) {
    for (const Files::Durability durability : {Files::Durability::Durable, Files::Durability::Cache}) {
        SCOPED_TRACE(durability == Files::Durability::Durable ? "durable" : "cache");
        const fs::path file = m_folder.Path() / "save.bin";
        // Longer than the five bytes that follow, so a write into the old file without cutting it
        // would leave a visible tail.
        ASSERT_TRUE(Files::WriteAllTextAtomic(file, "old content that is longer", durability));
        const std::vector<std::uint8_t> bytes{0, 1, 2, 0xff, 0};
        ASSERT_TRUE(Files::WriteAllBytesAtomic(file, bytes, durability));

        EXPECT_EQ(Files::ReadAllBytes(file), bytes);
        // The length is spelled out because the text starts with a zero byte and would otherwise
        // be empty.
        EXPECT_EQ(Files::ReadAllText(file), std::string("\0\1\2\xff\0", 5));
        EXPECT_EQ(Entries(), std::set<std::string>{"save.bin"});
    }
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(FilesTest, AFailedAtomicWriteKeepsWhatWasThereAndIsLogged) {
    // A folder cannot be replaced by a file; a missing folder cannot take one.
    const fs::path folderTarget = m_folder.Path() / "target";
    fs::create_directory(folderTarget);
    std::ofstream(folderTarget / "inside.txt") << "old";
    // The first target fails because a folder that is not empty stands there, the second because
    // its parent does not exist.
    const fs::path targets[] = {folderTarget, m_folder.Path() / "missing" / "file.txt"};

    for (const fs::path& target : targets) {
        SCOPED_TRACE(target.string());
        m_errors.clear();
        EXPECT_FALSE(Files::WriteAllTextAtomic(target, "new"));
        ASSERT_EQ(m_errors.size(), 1u);
        EXPECT_NE(m_errors[0].find(target.string()), std::string::npos) << m_errors[0];
    }
    EXPECT_TRUE(fs::is_directory(folderTarget));
    EXPECT_EQ(Files::ReadAllText(folderTarget / "inside.txt"), "old");
    // Neither a temporary file nor the missing parent folder may have appeared.
    EXPECT_EQ(Entries(), std::set<std::string>{"target"});
}

TEST_F(FilesTest, AMissingFileReadsAsNothingQuietlyAndAFolderAsAFault) {
    EXPECT_EQ(Files::ReadAllText(m_folder.Path() / "absent"), std::nullopt);
    EXPECT_TRUE(m_errors.empty());
    // Both reads give nullopt; only the log tells a fault from a file that is simply absent.
    EXPECT_EQ(Files::ReadAllBytes(m_folder.Path()), std::nullopt);
    EXPECT_EQ(m_errors.size(), 1u);
}

TEST_F(FilesTest, FoldersAreMadeAndDeleted) {
    const fs::path nested = m_folder.Path() / "a" / "b";
    EXPECT_TRUE(Files::CreateDirectories(nested));
    // Folders that already exist count as success.
    EXPECT_TRUE(Files::CreateDirectories(nested));
    ASSERT_TRUE(Files::WriteAllTextAtomic(nested / "file.txt", "x"));
    EXPECT_TRUE(Files::Exists(nested / "file.txt"));

    // A file stands where the folder should go. This and the refused delete below make the two
    // logged errors.
    EXPECT_FALSE(Files::CreateDirectories(nested / "file.txt"));
    EXPECT_FALSE(Files::Delete(nested));  // not empty
    EXPECT_EQ(m_errors.size(), 2u);

    EXPECT_TRUE(Files::Delete(nested / "file.txt"));
    EXPECT_FALSE(Files::Exists(nested / "file.txt"));
    EXPECT_TRUE(Files::Delete(nested / "file.txt"));  // already gone
    EXPECT_TRUE(Files::Delete(nested));
    EXPECT_FALSE(Files::Exists(nested));
}

TEST_F(FilesTest, TheDefaultDataFolderFollowsTheEnvironment) {
    struct Case {
        const char* dataHome;  // null: unset
        const char* home;
        fs::path expected;
    };
    // A relative XDG_DATA_HOME is treated like an unset one, so both fall back to the folder under
    // HOME.
    const Case cases[] = {
        {"/xdg/data", "/home/officer", "/xdg/data/zarrow-patrol"},
        {"relative/ignored", "/home/officer", "/home/officer/.local/share/zarrow-patrol"},
        {nullptr, "/home/officer", "/home/officer/.local/share/zarrow-patrol"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.expected.string());
        // setenv takes no null value, so the unset case needs unsetenv, which also clears what the
        // case before left.
        if (test.dataHome)
            setenv("XDG_DATA_HOME", test.dataHome, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", test.home, 1);
        EXPECT_EQ(Files::DefaultPersistentDataPath(), test.expected);
    }
}

}  // namespace
}  // namespace platform
