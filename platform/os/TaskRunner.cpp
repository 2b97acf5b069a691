/*
 * Post queues jobs under m_mutex and wakes a worker; each worker loops in Work, taking the front
 * job and running it unlocked. The queue, the running count and the shutdown flag are guarded by
 * that one mutex, so WaitUntilIdle and Shutdown see them in step.
 */
#include "platform/os/TaskRunner.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"

namespace platform {

TaskRunner::TaskRunner(std::size_t threadCount) {
    if (threadCount == 0) {
        engine::Debug::LogError("TaskRunner: a pool needs at least one thread; using 1");
        threadCount = 1;
    }
    m_workers.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) m_workers.emplace_back(&TaskRunner::Work, this);
}

TaskRunner::~TaskRunner() { Shutdown(); }

bool TaskRunner::Post(std::function<void()> job) {
    if (!job) {
        engine::Debug::LogError("TaskRunner: an empty job was posted");
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        if (!m_shuttingDown) {
            m_jobs.push_back(std::move(job));
            m_jobPosted.notify_one();
            return true;
        }
    }
    // Logged after the lock is released, so the workers are not held up.
    engine::Debug::LogError("TaskRunner: a job was posted after shutdown and will not run");
    return false;
}

void TaskRunner::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && m_running == 0; });
}

void TaskRunner::Shutdown() {
    {
        std::lock_guard lock(m_mutex);
        m_shuttingDown = true;
    }
    m_jobPosted.notify_all();
    for (std::thread& worker : m_workers) worker.join();
    // With the list empty, the destructor's own call after an explicit Shutdown joins nothing.
    m_workers.clear();
}

void TaskRunner::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            // The condition is checked before sleeping, so a job posted while the workers were
            // busy is not missed.
            m_jobPosted.wait(lock, [this] { return m_shuttingDown || !m_jobs.empty(); });
            if (m_jobs.empty()) return;  // shutting down, and nothing left to run
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Counted under the same lock as the removal; otherwise WaitUntilIdle could see an
            // empty queue while this job had yet to run.
            ++m_running;
        }
        engine::Guarded("TaskRunner", "a job", job);
        job = nullptr;  // what it holds is released before the pool counts as idle
        const std::lock_guard lock(m_mutex);
        --m_running;
        if (m_jobs.empty() && m_running == 0) m_idle.notify_all();
    }
}

}  // namespace platform
