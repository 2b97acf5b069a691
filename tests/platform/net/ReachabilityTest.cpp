/*
 * Checks the starting value of the shared reachability state and that an unknown value leaves it
 * alone.
 */
#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ReachabilityTest, StartsOnTheLocalNetworkAndIgnoresAnUnknownValue) {
    EXPECT_EQ(Reachability::Get(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // Differs from the starting value, so a fallback to that would show.
    Reachability::Set(NetworkReachability::NotReachable);
    Reachability::Set(static_cast<NetworkReachability>(7));
    EXPECT_EQ(Reachability::Get(), NetworkReachability::NotReachable);
}

}  // namespace
}  // namespace platform
