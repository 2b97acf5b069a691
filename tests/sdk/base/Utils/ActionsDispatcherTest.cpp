/*
 * Checks how work reaches the main thread. A post from a worker waits in a queue until the next
 * frame runs it as part of a batch, while a post from the main thread runs inside the call itself.
 * Actions append names to a shared list, and the tests compare that list after running frames one
 * at a time. Other tests stop and restart the engine to see which posts survive the end of a run,
 * and check that work started in the background really leaves the main thread.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "tests/support/EngineTest.h"

namespace ZRCore::Utils {
namespace {

using Ran = std::vector<std::string>;

class ActionsDispatcherTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        // Registered before the base set-up, because that starts the engine and the hook has to be
        // in place by then to create the dispatcher.
        engine::Engine::AddStartupHook(&ActionsDispatcher::Initialize);
        EngineTest::SetUp();
    }

    // Posts from a worker thread and waits for it, so the posts have landed when this returns.
    static void FromWorker(const std::function<void()>& work) { std::jthread(work).join(); }

    // Names of the actions that have run, in order. It needs no lock: workers merely post, and the
    // appending happens on the main thread.
    Ran m_ran;
    ActionsDispatcher::Action Record(std::string name) {
        return [this, name = std::move(name)] { m_ran.push_back(name); };
    }
};

TEST_F(ActionsDispatcherTest, TheStartupHookMakesOnePersistentDispatcher) {
    ActionsDispatcher* dispatcher = ActionsDispatcher::Instance();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->gameObject()->name(), "ActionsDispatcher");
    EXPECT_EQ(dispatcher->gameObject()->scene().name(), "DontDestroyOnLoad");
}

TEST_F(ActionsDispatcherTest, WorkerPostsRunInTheNextFrameInPostOrderAndOnlyOnce) {
    // The worker has been joined by the time the list is checked, so an empty list means the posts
    // are queued, not that they are still on their way.
    FromWorker([this] {
        for (const char* name : {"A", "B", "C"}) ActionsDispatcher::RunOnMainThread(Record(name));
    });
    EXPECT_TRUE(m_ran.empty());

    RunFrames(1);
    EXPECT_EQ(m_ran, (Ran{"A", "B", "C"}));
    RunFrames(1);
    EXPECT_EQ(m_ran, (Ran{"A", "B", "C"})) << "a batch ran twice";
}

TEST_F(ActionsDispatcherTest, AWorkerPostDuringABatchRunsInTheFollowingFrame) {
    FromWorker([this] {
        ActionsDispatcher::RunOnMainThread([this] {
            m_ran.push_back("A");
            // This joins a worker from inside a running batch. If the dispatcher held its queue's
            // lock while running actions, the worker's post would block and the join would never
            // return.
            FromWorker([this] { ActionsDispatcher::RunOnMainThread(Record("posted during the batch")); });
        });
        ActionsDispatcher::RunOnMainThread(Record("B"));
    });

    RunFrames(1);
    EXPECT_EQ(m_ran, (Ran{"A", "B"}));
    RunFrames(1);
    EXPECT_EQ(m_ran, (Ran{"A", "B", "posted during the batch"}));
}

TEST_F(ActionsDispatcherTest, AMainThreadPostRunsBeforeTheCallReturnsEvenInsideABatch) {
    ActionsDispatcher::RunOnMainThread(Record("outside a frame"));
    EXPECT_EQ(m_ran, (Ran{"outside a frame"}));

    FromWorker([this] {
        ActionsDispatcher::RunOnMainThread([this] {
            // Run in place, so its name lands ahead of the line below. Had it been queued, the two
            // names would come out the other way round.
            ActionsDispatcher::RunOnMainThread(Record("inside the batch"));
            m_ran.push_back("after the inner post");
        });
    });
    RunFrames(1);
    EXPECT_EQ(m_ran, (Ran{"outside a frame", "inside the batch", "after the inner post"}));
}

TEST_F(ActionsDispatcherTest, AThrowingActionIsLoggedAndTheRestOfItsBatchRuns) {
    FromWorker([this] {
        ActionsDispatcher::RunOnMainThread(Record("A"));
        ActionsDispatcher::RunOnMainThread([] { throw ZRCore::InvalidOperationException("dispatched action failed"); });
        ActionsDispatcher::RunOnMainThread(Record("C"));
    });

    // The second frame shows that the failed action is not tried again: still one exception
    // logged, and A and C still listed once.
    RunFrames(2);
    EXPECT_EQ(m_ran, (Ran{"A", "C"}));
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 1);
    EXPECT_TRUE(m_log.Contains("dispatched action failed"));
}

TEST_F(ActionsDispatcherTest, InitializeAgainKeepsTheFirstDispatcherAndTheMainThread) {
    ActionsDispatcher* first = ActionsDispatcher::Instance();
    ActionsDispatcher::Initialize();
    // Had this call been accepted, the worker would count as the main thread, and the post at the
    // end of the test would be queued instead of run at once.
    FromWorker([] { ActionsDispatcher::Initialize(); });

    EXPECT_EQ(ActionsDispatcher::Instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<ActionsDispatcher>().size(), 1u);
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1) << "the call from the worker is refused";
    ActionsDispatcher::RunOnMainThread(Record("at once"));
    EXPECT_EQ(m_ran, (Ran{"at once"}));
}

TEST_F(ActionsDispatcherTest, APostFromAWorkerBeforeTheDispatcherExistsWaitsForIt) {
    engine::Engine::Stop();  // destroys the dispatcher
    // Posted after the stop has completed, with no dispatcher alive, so the queue has to outlive
    // the dispatcher object.
    FromWorker([this] { ActionsDispatcher::RunOnMainThread(Record("early")); });
    engine::Engine::Start();  // the start-up hook makes a new one

    ASSERT_NE(ActionsDispatcher::Instance(), nullptr);
    RunFrames(1);
    EXPECT_EQ(m_ran, (Ran{"early"}));
}

TEST_F(ActionsDispatcherTest, TheRunEndsOnlyOnceItsWorkersFinishAndWhatTheyPostedNeverReachesTheNextRun) {
    std::atomic<bool> finished = false;
    ActionsDispatcher::RunAsync([this, &finished] {
        // The delay lets Stop() begin while the worker is still busy. Stop() has to wait for it,
        // which also keeps the captured local flag alive for as long as the worker uses it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ActionsDispatcher::RunOnMainThread(Record("late"));
        finished = true;
    });
    engine::Engine::Stop();
    EXPECT_TRUE(finished);

    engine::Engine::Start();
    RunFrames(1);
    EXPECT_TRUE(m_ran.empty());
}

TEST_F(ActionsDispatcherTest, RunAsyncRunsOffTheMainThread) {
    // Shared, so the promises outlive the workers that fulfil them.
    auto plain = std::make_shared<std::promise<std::thread::id>>();
    auto withState = std::make_shared<std::promise<int>>();
    ActionsDispatcher::RunAsync([plain] { plain->set_value(std::this_thread::get_id()); });
    ActionsDispatcher::RunAsync(std::function<void(int)>([withState](int state) { withState->set_value(state); }), 7);

    EXPECT_NE(plain->get_future().get(), std::this_thread::get_id());
    EXPECT_EQ(withState->get_future().get(), 7);
}

TEST_F(ActionsDispatcherTest, AnEmptyActionIsRefusedAndLogged) {
    // An empty function would throw when called, so it is turned away at the post, with one error
    // for each of the two calls.
    ActionsDispatcher::RunOnMainThread({});
    ActionsDispatcher::RunAsync({});
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 2);
}

}  // namespace
}  // namespace ZRCore::Utils
