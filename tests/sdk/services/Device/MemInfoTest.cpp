#include <gtest/gtest.h>

#include "sdk/services/Device/MemInfo.h"

namespace ZRCore::Utils {
namespace {

// The layout of the kernel's file; "SwapCached" follows "Cached", so a loose match of "cached"
// would overwrite the page cache.
constexpr const char* MEMINFO_FIXTURE =
    "MemTotal:       16318452 kB\n"
    "MemFree:         1049599 kB\n"
    "MemAvailable:    8388608 kB\n"
    "Buffers:          204800 kB\n"
    "Cached:          3146240 kB\n"
    "SwapCached:        10240 kB\n"
    "Active:          5242880 kB\n"
    "Inactive:        4194304 kB\n"
    "SwapTotal:       2097148 kB\n"
    "SwapFree:        2097148 kB\n"
    "HugePages_Free:        0\n";

TEST(MemInfoTest, ReadsFreeAndPageCacheInWholeMegabytes) {
    const MemInfo info = MemInfo::Parse(MEMINFO_FIXTURE);
    EXPECT_EQ(info.memfree, 1024);   // 1025 MB less 1 kB, truncated
    EXPECT_EQ(info.memcache, 3072);  // 3072.5 MB, truncated
}

TEST(MemInfoTest, MatchesLinesWhateverTheirCaseAndBlanks) {
    const MemInfo info = MemInfo::Parse("MEM FREE : 2048 kB\r\n  cached:\t4096 kB");
    EXPECT_EQ(info.memfree, 2);
    EXPECT_EQ(info.memcache, 4);
}

TEST(MemInfoTest, MissingLinesAndValuesReadAsZero) {
    const MemInfo info = MemInfo::Parse("MemTotal: 16318452 kB\nMemFree: none\n");
    EXPECT_EQ(info.memfree, 0);
    EXPECT_EQ(info.memcache, 0);
}

}  // namespace
}  // namespace ZRCore::Utils
