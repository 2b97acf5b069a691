#pragma once
// A small fixed pool of worker threads for work that must not hold up the frame. Jobs start in the
// order posted, several at once when the pool has more than one thread; their results reach the
// main thread through the main-thread dispatcher, not through here. A job that throws is logged
// and its worker goes on with the next one.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class TaskRunner {
public:
    static constexpr std::size_t DEFAULT_THREAD_COUNT = 2;

    // A count of 0 is logged and taken as 1.
    explicit TaskRunner(std::size_t threadCount = DEFAULT_THREAD_COUNT);
    // Shuts down.
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // Safe from any thread, jobs included. False (logged) for an empty job or once shutting down.
    bool Post(std::function<void()> job);
    // Blocks until every job posted so far has finished, and those they posted meanwhile. New
    // jobs are still taken. Called by the owner, never from a job.
    void WaitUntilIdle();
    // Refuses new jobs, lets the workers finish every queued one, and joins them. Later calls do
    // nothing. Called by the owner, never from a job.
    void Shutdown();

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_jobPosted;
    std::condition_variable m_idle;  // no job queued and none running
    std::deque<std::function<void()>> m_jobs;
    std::size_t m_running = 0;
    bool m_shuttingDown = false;
    std::vector<std::thread> m_workers;  // last: the workers start once the rest exists
};

}  // namespace platform
