/*
 * Pins down how the array helpers treat indexes and whether they change their argument.
 * Insertions, removals and additions return a new vector, while Swap works on the one it is given.
 * Bad indexes are handled in two ways: InsertAt and Swap clamp them, SubArray and RemoveAt throw
 * when the position lies outside the array.
 */
#include "kit/Extensions/ArrayExt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"

namespace ZRGameplay {
namespace {

using Texts = std::vector<std::string>;
// Shared by the tests and const, so a test that changes an array in place takes a copy first.
const Texts ABC = {"a", "b", "c"};

TEST(ArrayExtTest, InsertAtClampsTheIndexToTheExistingPositions) {
    // 5 is clamped to 2, the last existing position, so the blank goes before "c" and not after
    // it. In an empty array the only position is 0.
    EXPECT_EQ(ArrayExt::InsertAt(ABC, 5), (Texts{"a", "b", "", "c"}));
    EXPECT_EQ(ArrayExt::InsertAt(ABC, -2), (Texts{"", "a", "b", "c"}));
    EXPECT_EQ(ArrayExt::InsertAt(Texts{}, 3), Texts{""});
    EXPECT_EQ(ABC, (Texts{"a", "b", "c"}));  // the source is left as it is
}

TEST(ArrayExtTest, SubArrayStopsAtTheEnd) {
    const Texts abcd = {"a", "b", "c", "d"};
    EXPECT_EQ(ArrayExt::SubArray(abcd, 2, 10), (Texts{"c", "d"}));
    EXPECT_EQ(ArrayExt::SubArray(abcd, 1, 2), (Texts{"b", "c"}));
    // A start equal to the size is still valid and gives nothing, as does a negative length. A
    // start of 5 in four elements throws.
    EXPECT_EQ(ArrayExt::SubArray(abcd, 4, 1), Texts{});
    EXPECT_EQ(ArrayExt::SubArray(abcd, 1, -1), Texts{});
    EXPECT_THROW((void)ArrayExt::SubArray(abcd, 5, 1), ZRCore::ArgumentOutOfRangeException);
}

TEST(ArrayExtTest, SwapClampsBothIndexesAndWorksInPlace) {
    Texts array = ABC;
    // 9 is clamped to 2, so "a" and "c" change places. The result is the argument itself, not a
    // copy.
    EXPECT_EQ(&ArrayExt::Swap(array, 0, 9), &array);
    EXPECT_EQ(array, (Texts{"c", "b", "a"}));
    Texts empty;
    // An empty array has no index to clamp to and comes back unchanged.
    EXPECT_TRUE(ArrayExt::Swap(empty, 0, 1).empty());
}

TEST(ArrayExtTest, RemovalsAnswerShorterCopies) {
    EXPECT_EQ(ArrayExt::Remove(ABC, std::string("b")), (Texts{"a", "c"}));
    // A value that is not there is no error: the result equals the source.
    EXPECT_EQ(ArrayExt::Remove(ABC, std::string("x")), ABC);
    EXPECT_EQ(ArrayExt::RemoveAt(ABC, 2), (Texts{"a", "b"}));
    EXPECT_THROW((void)ArrayExt::RemoveAt(ABC, 3), ZRCore::ArgumentOutOfRangeException);
    EXPECT_THROW((void)ArrayExt::RemoveAt(ABC, -1), ZRCore::ArgumentOutOfRangeException);
    // The first of equal values stays in its place, so the order is "b", "a", "c" and not sorted.
    EXPECT_EQ(ArrayExt::RemoveDuplicates(Texts{"b", "a", "b", "c", "a"}), (Texts{"b", "a", "c"}));
}

TEST(ArrayExtTest, AddsAppendAndIndexOfFindsTheFirstEqualValue) {
    EXPECT_EQ(ArrayExt::Add(ABC, std::string("d")), (Texts{"a", "b", "c", "d"}));
    // Adding does not filter duplicates: the second "a" is kept.
    EXPECT_EQ(ArrayExt::AddRange(ABC, Texts{"d", "a"}), (Texts{"a", "b", "c", "d", "a"}));
    EXPECT_EQ(ArrayExt::IndexOf(Texts{"a", "b", "a"}, std::string("a")), 0);
    EXPECT_EQ(ArrayExt::IndexOf(ABC, std::string("x")), -1);
}

}  // namespace
}  // namespace ZRGameplay
