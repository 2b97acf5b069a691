// The autoplay's faults: a fault the engine caught at a component's boundary is counted with the
// object's name, and each distinct fault is printed once however often it comes.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "apps/patrol/FaultLog.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Guarded.h"

namespace {

// As the engine runs a behaviour's Update at its boundary.
void ThrowInUpdateOf(const std::string& object) {
    engine::Guarded(object, "Update", [] { throw ZRCore::InvalidOperationException("no road"); });
}

TEST(FaultLogTest, CountsEveryFaultAndPrintsEachDistinctOneOnce) {
    FaultLog faults;
    for (int frame = 0; frame < 3; ++frame) ThrowInUpdateOf("CarManager");
    engine::Debug::LogError("an error is no fault");
    faults.Add("stall in 'PatrolMinigame'");

    testing::internal::CaptureStdout();
    faults.PrintNew();
    faults.PrintNew();
    std::fflush(stdout);
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(faults.Count(), 4u);
    EXPECT_EQ(printed,
              "fault: InvalidOperationException: no road in Update of 'CarManager'\n"
              "fault: stall in 'PatrolMinigame'\n");
}

TEST(FaultLogTest, AFaultAfterALogIsGoneReachesOnlyTheLiveOne) {
    { FaultLog gone; }
    FaultLog later;
    ThrowInUpdateOf("Car");
    EXPECT_EQ(later.Count(), 1u);
}

}  // namespace
