// Before every test, the engine's random numbers run from the start of the sequence a new process
// begins with, so that what a test draws does not depend on how much the tests before it drew.

#include <gtest/gtest.h>

#include "platform/engine/maths/Random.h"

namespace zrtest {
namespace {

// The engine's generator starts from this seed in a new process.
constexpr int FRESH_PROCESS_SEED = 0;

class FreshRandomState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ZRCore::Random::InitState(FRESH_PROCESS_SEED); }
};

// Registered as the program starts, before gtest's main runs the first test.
[[maybe_unused]] const bool s_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRandomState);
    return true;
}();

}  // namespace
}  // namespace zrtest
