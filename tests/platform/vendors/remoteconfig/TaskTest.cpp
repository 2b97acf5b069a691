// Vendor tasks: continuations reach the main thread in a later frame, whichever thread completes
// the task and whether they were added before or after the completion.

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/MainThread.h"
#include "platform/vendors/remoteconfig/Task.h"
#include "tests/support/EngineTest.h"

namespace vendors::remoteconfig {
namespace {

class TaskTest : public zrtest::EngineTest {};

TEST_F(TaskTest, ContinuationsRunOnTheMainThreadAFrameAfterTheCompletion) {
    TaskSource<int> source;
    const Task<int> task = source.GetTask();
    std::vector<int> seen;
    const auto record = [&seen](const Task<int>& done) {
        EXPECT_TRUE(engine::MainThread::IsMainThread());
        seen.push_back(done.Result().value_or(-1));
    };
    task.ContinueOnMainThread(record);
    EXPECT_FALSE(task.IsCompleted());

    std::thread([&source] { source.SetResult(7); }).join();
    source.SetResult(8);  // a task completes once
    task.ContinueOnMainThread(record);
    EXPECT_TRUE(seen.empty());

    RunFrames(1);
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    EXPECT_EQ(task.Result(), 7);
}

}  // namespace
}  // namespace vendors::remoteconfig
