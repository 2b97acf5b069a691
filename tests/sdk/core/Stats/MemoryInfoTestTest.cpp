/*
 * Checks that a pause makes the memory test read free disk space and available RAM, and that it
 * reads nothing when switched off or resuming. The fixture replaces both device queries with
 * lambdas that return fixed figures and count their calls, so results can be compared exactly and
 * a skipped measurement can be proved.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Event.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Stats/MemoryInfoTest.h"
#include "sdk/services/Device/MemoryInfoUtils.h"
#include "tests/sdk/core/Stats/LowEndSwitch.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRCore::LowEndDeviceTests {
namespace {

using Utils::DiskSpace;
using Utils::MemoryInfoUtils;

// The 64-bit type matters: 8000 * MEGABYTE is 8388608000, which does not fit in 32 bits.
constexpr std::uint64_t MEGABYTE = 1024 * 1024;

// The device answers through the figures' seams: 3000 MB of disk, 1000 MB free plus 500 MB cached.
class MemoryInfoTestTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debugging::Debugger::Init(SharedSystems::NAMES);
        MemoryInfoUtils::SetDiskSpaceQuery([this]() -> std::optional<DiskSpace> {
            ++m_queries;
            // The extra 123 bytes must vanish when the figure is cut to whole megabytes, and the
            // different total would show up if it were read by mistake.
            return DiskSpace{.availableBytes = 3000 * MEGABYTE + 123, .totalBytes = 8000 * MEGABYTE};
        });
        MemoryInfoUtils::SetMemInfoQuery([this]() -> std::optional<std::string> {
            ++m_queries;
            return m_memInfo;
        });
    }
    void TearDown() override {
        // The queries are static and their lambdas capture this fixture, so leaving them set would
        // let a later call reach a destroyed object.
        MemoryInfoUtils::SetDiskSpaceQuery({});
        MemoryInfoUtils::SetMemInfoQuery({});
        EngineTest::TearDown();
    }

    [[nodiscard]] bool Logged(const std::string& text) const { return m_sdkLog.Contains(text); }

    // Free plus cached is 1536000 kB, and divided by 1024 that gives 1500 MB. Counting the
    // SwapCached line as Cached too would give 1502.
    std::optional<std::string> m_memInfo =
        "MemTotal: 4096000 kB\nMemFree: 1024000 kB\nCached: 512000 kB\n"
        "SwapCached: 2048 kB\n";
    int m_queries = 0;
    zrtest::SdkLogCapture m_sdkLog;
    MemoryInfoTest m_test;
    std::optional<zrtest::LowEndSwitch> m_switch;
};

TEST_F(MemoryInfoTestTest, APauseMeasuresDiskAndMemoryWhileSwitchedOn) {
    m_switch.emplace().Set(true);
    m_test.DoOnApplicationPause(true);

    EXPECT_EQ(m_test.GetAvailableDiskSpaceInMB(), 3000);
    EXPECT_EQ(m_test.GetAvailableRAMSpaceInMB(), 1500);
    // The byte figure is 3000 * 1048576, derived from the whole megabytes, so the 123 spare bytes
    // do not appear in it.
    EXPECT_TRUE(
        Logged("CORE MESSAGE :: [LowEndDeviceTests] Available Disk Space(in bytes) : 3145728000 bytes, "
               "Available Disk Space (in MB): 3000 MB"));
    EXPECT_TRUE(Logged("[LowEndDeviceTests] Available RAM Space (in MB): 1500 MB"));

    // Every pause measures anew; memory that cannot be read is 0.
    m_memInfo.reset();
    m_test.DoOnApplicationPause(true);
    // A value kept from the first pause would still be 1500.
    EXPECT_EQ(m_test.GetAvailableRAMSpaceInMB(), 0);
}

struct IdleCase {
    const char* name;
    std::optional<bool> switchedOn;  // none: no settings update yet
    bool pause;
};
void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.name; }

class MemoryInfoIdleTest : public MemoryInfoTestTest, public testing::WithParamInterface<IdleCase> {};

TEST_P(MemoryInfoIdleTest, ReadsNothing) {
    if (GetParam().switchedOn) m_switch.emplace().Set(*GetParam().switchedOn);
    m_test.DoOnApplicationPause(GetParam().pause);
    // The zero results below do not prove this on their own, since a failed memory read also gives
    // 0.
    EXPECT_EQ(m_queries, 0);
    EXPECT_EQ(m_test.GetAvailableDiskSpaceInMB(), 0);
    EXPECT_EQ(m_test.GetAvailableRAMSpaceInMB(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoryInfoIdleTest,
                         testing::Values(IdleCase{"NoSettingsYet", std::nullopt, true},
                                         IdleCase{"SwitchedOff", false, true}, IdleCase{"Resume", true, false}));

}  // namespace
}  // namespace ZRCore::LowEndDeviceTests
