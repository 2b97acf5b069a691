// The wrap rule of level lists, with the examples the scene lists and the backend level source give.

#include <vector>

#include <gtest/gtest.h>

#include "kit/Levels/LoopedLevel.h"

namespace {
using ZRGameplay::LoopedEntry;
using ZRGameplay::LoopedLevelIndex;

struct WrapCase {
    int level;
    int count;
    int buffer;
    int expected;
};

TEST(LoopedLevelTest, LevelsPastTheEndRepeatTheLastBufferEntries) {
    const std::vector<WrapCase> cases = {
        {7, 8, 3, 7},   {8, 8, 3, 5},   {9, 8, 3, 6},   {10, 8, 3, 7},    {11, 8, 3, 5},  // the last 3 of 8
        {8, 8, 0, 0},   {9, 8, -1, 1},  {8, 8, 8, 0},   {12, 8, 20, 4},                   // the whole list
        {10, 10, 3, 7}, {12, 10, 3, 9}, {13, 10, 3, 7}, {39, 30, 10, 29}, {40, 30, 10, 20},
        {5, 1, 1, 0},   {0, 0, 0, 0},   {3, 0, 2, 3},   {-1, 8, 3, -1},  // nothing to wrap onto
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(LoopedLevelIndex(c.level, c.count, c.buffer), c.expected)
            << "level " << c.level << " of " << c.count << ", buffer " << c.buffer;
}

TEST(LoopedLevelTest, AnEntryIsFoundThroughTheWrapAndNoneOutsideTheList) {
    const std::vector<int> entries = {10, 11, 12, 13};
    EXPECT_EQ(LoopedEntry(entries, 6, 2), 12);
    EXPECT_THROW((void)LoopedEntry(entries, -1, 2), ZRCore::ArgumentOutOfRangeException);
    EXPECT_THROW((void)LoopedEntry(std::vector<int>{}, 0, 0), ZRCore::ArgumentOutOfRangeException);
    EXPECT_THROW((void)LoopedEntry(std::vector<int>{}, 4, 3), ZRCore::ArgumentOutOfRangeException);
}

}  // namespace
