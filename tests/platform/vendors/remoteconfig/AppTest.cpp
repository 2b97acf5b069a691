// The start-up dependency check answers the chosen status after the chosen delay, on the main thread.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/MainThread.h"
#include "platform/vendors/remoteconfig/App.h"
#include "tests/support/EngineTest.h"

namespace vendors::remoteconfig {
namespace {

// The host's choices are the process's: each test starts from the stand-in's defaults.
class AppTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        zrtest::EngineTest::SetUp();
        App::SetDependencyStatus(DependencyStatus::Available);
        App::SetCheckDelayFrames(App::DEFAULT_CHECK_DELAY_FRAMES);
    }
};

TEST_F(AppTest, TheCheckAnswersTheChosenStatusAfterItsDelay) {
    App::SetDependencyStatus(DependencyStatus::ServicesMissing);
    App::SetCheckDelayFrames(2);
    std::vector<DependencyStatus> answers;
    App::CheckDependenciesAsync().ContinueOnMainThread([&answers](const Task<DependencyStatus>& check) {
        EXPECT_TRUE(engine::MainThread::IsMainThread());
        answers.push_back(check.Result().value());
    });
    RunFrames(3);  // the answer comes in frame 3, its continuation a frame later
    EXPECT_TRUE(answers.empty());
    RunFrames(1);
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::ServicesMissing});
    EXPECT_EQ(DependencyStatusName(answers.front()), "ServicesMissing");
}

TEST_F(AppTest, ANegativeDelayIsRefused) {
    App::SetCheckDelayFrames(-3);
    EXPECT_TRUE(m_log.Contains("impossible"));
    const Task<DependencyStatus> check = App::CheckDependenciesAsync();
    RunFrames(App::DEFAULT_CHECK_DELAY_FRAMES + 1);
    EXPECT_EQ(check.Result(), DependencyStatus::Available);
}

}  // namespace
}  // namespace vendors::remoteconfig
