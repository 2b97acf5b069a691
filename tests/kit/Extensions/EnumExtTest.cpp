/*
 * Checks the flag test on a small bit-valued enum: a value passes when it carries all the bits of
 * at least one listed entry.
 */
#include <gtest/gtest.h>

#include "kit/Extensions/EnumExt.h"

namespace ZRGameplay {
namespace {

enum class Lights { None = 0, Front = 1, Rear = 2, Siren = 4 };

TEST(EnumExtTest, AVariableHasAFlagWhenItCarriesEveryBitOfOneOfThem) {
    const auto frontAndSiren = static_cast<Lights>(5);
    EXPECT_TRUE(EnumExt::HasFlag(frontAndSiren, {Lights::Rear, Lights::Siren}));
    EXPECT_FALSE(EnumExt::HasFlag(frontAndSiren, {Lights::Rear}));
    // 3 is Front and Rear together, and 5 & 3 is 1, so sharing one bit is not enough.
    EXPECT_FALSE(EnumExt::HasFlag(frontAndSiren, {static_cast<Lights>(3)}));
    // None asks for no bits, so a value cannot lack any; the empty list below has no entry to
    // match.
    EXPECT_TRUE(EnumExt::HasFlag(Lights::Rear, {Lights::None}));
    EXPECT_FALSE(EnumExt::HasFlag(frontAndSiren, {}));
}

}  // namespace
}  // namespace ZRGameplay
