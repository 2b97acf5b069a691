/*
 * Exercises the task runner with jobs that count, sleep, post further jobs or throw. Jobs run on
 * worker threads, so the tests share atomics and locked containers with them and read the results
 * only after Shutdown or WaitUntilIdle has returned. Failures inside jobs and refused posts are
 * observed through the log.
 */
#include "platform/os/TaskRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"

namespace platform {
namespace {

// Every log line of one type, from whichever thread logged it.
class LogLines {
public:
    // The handler may be called from several workers at once, hence the lock around the list.
    explicit LogLines(engine::LogType type)
        : m_capture(
              engine::Debug::MessageReceived().Subscribe([this, type](engine::LogType logged, const std::string& line) {
                  std::lock_guard lock(m_mutex);
                  if (logged == type) m_lines.push_back(line);
              })) {}

    [[nodiscard]] std::vector<std::string> Lines() {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
    // Declared last, so the mutex and the list exist before the first line can arrive and outlive
    // the subscription.
    ZRCore::Subscription m_capture;
};

TEST(TaskRunnerTest, ShutdownRunsEveryQueuedJobOnTheWorkers) {
    constexpr int JOBS = 200;
    std::atomic<int> ran{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    // Declared after everything the jobs capture by reference, so it is destroyed before them.
    TaskRunner runner;
    for (int i = 0; i < JOBS; ++i)
        ASSERT_TRUE(runner.Post([&] {
            ++ran;
            std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        }));
    runner.Shutdown();

    EXPECT_EQ(ran, JOBS);
    EXPECT_LE(threads.size(), TaskRunner::DEFAULT_THREAD_COUNT);
    // No job ran on the thread that posted it, not even during Shutdown.
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    runner.Shutdown();  // a second call does nothing
}

TEST(TaskRunnerTest, WaitUntilIdleReturnsOnceEveryJobAndTheJobsTheyPostedHaveFinished) {
    std::atomic<int> finished{0};
    auto slowJob = [&finished] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++finished;
    };
    TaskRunner runner;
    ASSERT_TRUE(runner.Post(slowJob));
    // Posts a third job from inside the second. Waiting only for the jobs known at the call would
    // return with finished at 1; the sleep in slowJob makes that visible.
    ASSERT_TRUE(runner.Post([&runner, &slowJob] { EXPECT_TRUE(runner.Post(slowJob)); }));
    runner.WaitUntilIdle();
    EXPECT_EQ(finished, 2);

    ASSERT_TRUE(runner.Post(slowJob));  // still taking jobs
    runner.WaitUntilIdle();
    EXPECT_EQ(finished, 3);
    runner.WaitUntilIdle();  // idle already: returns at once
}

TEST(TaskRunnerTest, AThrowingJobIsLoggedAndItsWorkerGoesOn) {
    LogLines exceptions(engine::LogType::Exception);
    LogLines errors(engine::LogType::Error);
    std::atomic<int> ranAfter{0};
    // A single worker fixes the order of the jobs: if either throw ended it, the counting job
    // would never run.
    TaskRunner runner(1);
    ASSERT_TRUE(runner.Post([] { throw std::runtime_error("job fault"); }));
    // An int has no what(), so this takes the path for exceptions of unknown type.
    ASSERT_TRUE(runner.Post([] { throw 42; }));
    ASSERT_TRUE(runner.Post([&ranAfter] { ++ranAfter; }));
    runner.Shutdown();

    EXPECT_EQ(ranAfter, 1);
    const auto logged = exceptions.Lines();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("job fault"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("not a std::exception"), std::string::npos) << logged[1];
    EXPECT_TRUE(errors.Lines().empty());
}

TEST(TaskRunnerTest, PostingAfterShutdownOrAnEmptyJobIsRefused) {
    LogLines errors(engine::LogType::Error);
    TaskRunner runner;
    EXPECT_FALSE(runner.Post({}));
    runner.Shutdown();
    bool ran = false;
    EXPECT_FALSE(runner.Post([&ran] { ran = true; }));
    EXPECT_FALSE(ran);
    // One line for the empty job and one for the late one.
    EXPECT_EQ(errors.Lines().size(), 2u);
}

}  // namespace
}  // namespace platform
