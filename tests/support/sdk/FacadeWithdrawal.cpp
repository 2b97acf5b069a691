// Every engine test of a program that links the SDK withdraws the facade before the engine stops:
// the facade keeps the first service of each part it was handed, which the fixture is about to
// destroy, and a later test in the same process would otherwise reach the freed one.

#include "sdk/core/Umbrella.h"
#include "tests/support/EngineTest.h"

namespace {

[[maybe_unused]] const bool s_registered =
    (zrtest::EngineTest::AddTearDownStep([] { ZRCore::Umbrella::Withdraw(); }), true);

}  // namespace
