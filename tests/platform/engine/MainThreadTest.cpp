/*
 * Checks the queue that carries jobs from any thread to the main one: Post adds a job, and
 * RunPosted runs the batch waiting at that moment, in order. The fixture makes the test's own
 * thread the main thread and collects log lines, so the tests can tell a job that ran from one
 * that was refused or threw.
 */
#include "platform/engine/MainThread.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"

namespace engine {
namespace {

class MainThreadTest : public testing::Test {
protected:
    void SetUp() override { MainThread::Capture(); }

    std::vector<std::pair<LogType, std::string>> m_logs;
    // Declared after m_logs, which its callback fills, so it is destroyed first.
    ZRCore::Subscription m_capture = Debug::MessageReceived().Subscribe(
        [this](LogType type, const std::string& line) { m_logs.emplace_back(type, line); });
};

TEST_F(MainThreadTest, JobsPostedFromAWorkerRunInPostOrderInTheNextBatch) {
    std::vector<int> ran;
    std::thread worker([&ran] {
        for (int i = 0; i < 100; ++i) MainThread::Post([&ran, i] { ran.push_back(i); });
    });
    // Joining before the check means that all 100 posts have been made, so an empty list proves
    // that Post does not run jobs itself.
    worker.join();
    EXPECT_TRUE(ran.empty());

    MainThread::RunPosted();
    std::vector<int> expected(100);
    for (int i = 0; i < 100; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(ran, expected);

    MainThread::RunPosted();
    EXPECT_EQ(ran.size(), 100u) << "a batch ran twice";
}

// A job that keeps posting itself therefore runs once per batch and cannot hold RunPosted in an
// endless loop.
TEST_F(MainThreadTest, AJobPostedDuringABatchRunsInTheNextOne) {
    std::vector<std::string> ran;
    MainThread::Post([&ran] {
        ran.push_back("first");
        MainThread::Post([&ran] { ran.push_back("posted by first"); });
    });
    MainThread::Post([&ran] { ran.push_back("second"); });

    MainThread::RunPosted();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    MainThread::RunPosted();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first"}));
}

TEST_F(MainThreadTest, AThrowingJobIsLoggedAndTheRestOfTheBatchRuns) {
    std::vector<int> ran;
    MainThread::Post([&ran] { ran.push_back(1); });
    // The middle job throws, so the 3 after it shows that the batch goes on. The second RunPosted
    // below shows that the failed job is dropped and not retried.
    MainThread::Post([] { throw ZRCore::InvalidOperationException("job failed"); });
    MainThread::Post([&ran] { ran.push_back(3); });

    MainThread::RunPosted();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    ASSERT_EQ(m_logs.size(), 1u);
    EXPECT_EQ(m_logs[0].first, LogType::Exception);
    EXPECT_NE(m_logs[0].second.find("InvalidOperationException: job failed"), std::string::npos) << m_logs[0].second;

    MainThread::RunPosted();
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(m_logs.size(), 1u);
}

TEST_F(MainThreadTest, OffTheMainThreadRunPostedLogsAndKeepsTheJobs) {
    int ran = 0;
    MainThread::Post([&ran] { ++ran; });
    // Starts as true so that reading false later proves the worker wrote it.
    bool workerIsMain = true;
    std::thread worker([&workerIsMain] {
        workerIsMain = MainThread::IsMainThread();
        MainThread::RunPosted();
    });
    worker.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(MainThread::IsMainThread());
    EXPECT_EQ(MainThread::Id(), std::this_thread::get_id());
    EXPECT_EQ(ran, 0);
    ASSERT_EQ(m_logs.size(), 1u);
    EXPECT_EQ(m_logs[0].first, LogType::Error);

    // The refused call left the job queued, so the same job runs here, once.
    MainThread::RunPosted();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
