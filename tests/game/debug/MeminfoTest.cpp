// The memory reader: which line of the kernel's file fills which count, in whole megabytes.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/debug/meminfo.h"

namespace {

// The file's layout, each line's kilobytes a whole number of megabytes plus a little, so a count
// filled from the wrong line shows.
constexpr const char* MEMINFO_FIXTURE =
    "MemTotal:       16384100 kB\n"  // 16000 MB
    "MemFree:         1024100 kB\n"  // 1000
    "MemAvailable:    8192100 kB\n"  // 8000
    "Buffers:          204800 kB\n"
    "Cached:          3072100 kB\n"  // 3000
    "SwapCached:        10300 kB\n"  // 10
    "Active:          5120100 kB\n"  // 5000
    "Inactive:        4096100 kB\n"  // 4000
    "Active(anon):    1126400 kB\n"  // 1100: not the active count
    "Inactive(anon):   614400 kB\n"  // 600: not the inactive count
    "Active(file):    3993600 kB\n"
    "Inactive(file):  3481600 kB\n"
    "SwapTotal:       2048100 kB\n"  // 2000
    "SwapFree:        1945700 kB\n"  // 1900
    "HugePages_Free:        0\n";

TEST(MeminfoTest, EachLineFillsItsOwnCountInWholeMegabytes) {
    ASSERT_TRUE(meminfo::getMemInfo(std::string(MEMINFO_FIXTURE)));
    const meminfo::Counts& counts = meminfo::minf;
    struct Case {
        const char* count;
        std::int32_t value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"memtotal", counts.memtotal, 16000},
        {"memfree", counts.memfree, 1000},
        {"memavailable", counts.memavailable, 8000},
        {"memcache", counts.memcache, 3000},
        {"swapcached", counts.swapcached, 10},
        {"active", counts.active, 5000},
        {"inactive", counts.inactive, 4000},
        {"swaptotal", counts.swaptotal, 2000},
        {"swapfree", counts.swapfree, 1900},
        {"memLoad", counts.memLoad, 0},
        {"memused", counts.memused, 0},
        {"memwired", counts.memwired, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.count;
}

TEST(MeminfoTest, LinesAreMatchedWhateverTheirCaseAndBlanks) {
    ASSERT_TRUE(meminfo::getMemInfo(std::string("MEM FREE : 2048 kB\r\n  cached:\t4096 kB")));
    EXPECT_EQ(meminfo::minf.memfree, 2);
    EXPECT_EQ(meminfo::minf.memcache, 4);
}

TEST(MeminfoTest, WithoutTheFileEveryCountIsZero) {
    ASSERT_TRUE(meminfo::getMemInfo(std::string(MEMINFO_FIXTURE)));
    EXPECT_FALSE(meminfo::getMemInfo(std::nullopt));
    EXPECT_EQ(meminfo::minf.memtotal, 0);
    EXPECT_EQ(meminfo::minf.memfree, 0);
    EXPECT_EQ(meminfo::minf.memcache, 0);
}

TEST(MeminfoTest, TheDevicesOwnFileIsRead) {
    ASSERT_TRUE(meminfo::getMemInfo());
    EXPECT_GT(meminfo::minf.memtotal, 0);
}

TEST(MeminfoTest, AValueIsTheFirstRunOfDigits) {
    EXPECT_EQ(meminfo::mVal("memfree:1024kb"), 1024);
    EXPECT_EQ(meminfo::mVal("hugepages_free:0"), 0);
    EXPECT_EQ(meminfo::mVal("memfree:"), 0);
    EXPECT_EQ(meminfo::mVal("memfree:99999999999999999999kb"), INT32_MAX);
}

}  // namespace
