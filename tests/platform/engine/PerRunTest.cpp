#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/PerRun.h"
#include "tests/support/EngineTest.h"

namespace {

// Member initialisers, so that "made anew" is told apart from zeroed or left as it was.
struct Tally {
    int count = 7;
    std::vector<std::string> seen;
};

class PerRunTest : public zrtest::EngineTest {};

TEST_F(PerRunTest, AValueLastsItsRunAndARunBegunAfterwardsFindsItNew) {
    engine::PerRun<Tally> tally;
    engine::PerRun<bool> flag;
    tally.Get().count = 1;
    tally.Get().seen.push_back("first run");
    flag.Get() = true;
    RunFrames(2);
    EXPECT_EQ(tally.Get().count, 1);
    EXPECT_EQ(tally.Get().seen, std::vector<std::string>{"first run"});
    EXPECT_TRUE(flag.Get());

    // A second launch in the same process.
    engine::Engine::Stop();
    engine::Engine::Start();
    EXPECT_EQ(tally.Get().count, 7);
    EXPECT_TRUE(tally.Get().seen.empty());
    EXPECT_FALSE(flag.Get());

    tally.Get().count = 2;
    engine::Engine::Stop();
    engine::Engine::Start();  // the fixture stops it again
    EXPECT_EQ(tally.Get().count, 7) << "a third run finds it new too";
}

}  // namespace
