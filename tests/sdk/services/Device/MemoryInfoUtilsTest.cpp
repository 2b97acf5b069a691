/*
 * Checks the RAM and disk figures against canned query answers and, in two tests, against the
 * device itself. A canned answer goes in through one of the static query setters before the
 * figures are read. The queries and the data path are shared by the whole process, so the fixture
 * puts them back after each test.
 */
#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/os/Files.h"
#include "sdk/services/Device/MemoryInfoUtils.h"

namespace ZRCore::Utils {
namespace {

constexpr std::uint64_t MB = 1024 * 1024;

class MemoryInfoUtilsTest : public ::testing::Test {
protected:
    // An empty query brings back the device's own, which DeviceMemoryInformationIsRead relies on.
    void TearDown() override {
        MemoryInfoUtils::SetMemInfoQuery({});
        MemoryInfoUtils::SetDiskSpaceQuery({});
        engine::Application::SetPersistentDataPath(platform::Files::DefaultPersistentDataPath().string());
    }

    static void AnswerDiskSpace(std::optional<DiskSpace> space) {
        MemoryInfoUtils::SetDiskSpaceQuery([space] { return space; });
    }
};

TEST_F(MemoryInfoUtilsTest, AvailableRamIsFreeMemoryPlusPageCache) {
    MemoryInfoUtils::SetMemInfoQuery([] {
        return std::optional<std::string>(
            "MemTotal: 8388608 kB\nMemFree: 524288 kB\nCached: 1048576 kB\n"
            "SwapCached: 2048 kB\n");
    });
    // 524288 kB is 512 MB and 1048576 kB is 1024 MB; taking SwapCached for Cached would add 2
    // instead of 1024.
    EXPECT_EQ(MemoryInfoUtils::GetAvailableRAMSpace(), 512 + 1024);
}

TEST_F(MemoryInfoUtilsTest, AvailableRamIsZeroWhenTheMemoryInformationCannotBeRead) {
    MemoryInfoUtils::SetMemInfoQuery([] { return std::optional<std::string>(); });
    EXPECT_EQ(MemoryInfoUtils::GetAvailableRAMSpace(), 0);
}

TEST_F(MemoryInfoUtilsTest, DeviceMemoryInformationIsRead) { EXPECT_GT(MemoryInfoUtils::GetAvailableRAMSpace(), 0); }

TEST_F(MemoryInfoUtilsTest, DiskFiguresAreWholeMegabytes) {
    AnswerDiskSpace(DiskSpace{.availableBytes = 3000 * MB + MB - 1, .totalBytes = 10000 * MB});
    EXPECT_EQ(MemoryInfoUtils::GetAvailableDiskSpace(), 3000);
    EXPECT_EQ(MemoryInfoUtils::GetTotalDiskSpace(), 10000);
    // The bytes are subtracted before rounding down: 10000 MB less 3001 MB plus 1 byte is 6999 MB
    // and 1 byte. Subtracting the two rounded figures would give 7000.
    EXPECT_EQ(MemoryInfoUtils::GetOccupiedDiskSpace(), 6999);
}

TEST_F(MemoryInfoUtilsTest, DiskFiguresStopAtTheLargest32BitInt) {
    AnswerDiskSpace(DiskSpace{.availableBytes = std::uint64_t{1} << 62, .totalBytes = std::uint64_t{1} << 63});
    EXPECT_EQ(MemoryInfoUtils::GetAvailableDiskSpace(), INT_MAX);
    EXPECT_EQ(MemoryInfoUtils::GetTotalDiskSpace(), INT_MAX);
    // Half of 2^63 bytes is still 2^42 MB, far above INT_MAX.
    EXPECT_EQ(MemoryInfoUtils::GetOccupiedDiskSpace(), INT_MAX);
}

TEST_F(MemoryInfoUtilsTest, UnknownDiskSpaceReadsAsZero) {
    AnswerDiskSpace(std::nullopt);
    EXPECT_EQ(MemoryInfoUtils::GetAvailableDiskSpace(), 0);
    EXPECT_EQ(MemoryInfoUtils::GetTotalDiskSpace(), 0);
    EXPECT_EQ(MemoryInfoUtils::GetOccupiedDiskSpace(), 0);
}

TEST_F(MemoryInfoUtilsTest, DeviceDiskSpaceIsThatOfTheDataFolderBeforeItExists) {
    const auto root = std::filesystem::temp_directory_path();
    // Neither folder exists, so the figure has to come from a parent that does.
    engine::Application::SetPersistentDataPath((root / "zr-not-created" / "data").string());
    EXPECT_EQ(MemoryInfoUtils::GetTotalDiskSpace(), static_cast<int>(std::filesystem::space(root).capacity / MB));
    EXPECT_LE(MemoryInfoUtils::GetAvailableDiskSpace(), MemoryInfoUtils::GetTotalDiskSpace());
}

}  // namespace
}  // namespace ZRCore::Utils
