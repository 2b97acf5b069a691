/*
 * Queues jobs from other threads and runs them on the thread that Capture recorded. Post appends
 * under the mutex; RunPosted swaps the whole queue out and works through it unlocked.
 */
#include "platform/engine/MainThread.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"

namespace engine {
namespace {

using Job = std::function<void()>;

std::atomic<std::thread::id> s_mainThreadId;
std::mutex s_postedMutex;
std::vector<Job> s_posted;  // guarded by s_postedMutex
// Main thread only. Swapped with s_posted, so both keep their capacity and a steady frame
// allocates nothing.
std::vector<Job> s_batch;
// Touched only past the IsMainThread check, so it needs neither the lock nor an atomic.
bool s_running = false;

}  // namespace

void MainThread::Capture() noexcept { s_mainThreadId.store(std::this_thread::get_id()); }
bool MainThread::IsMainThread() noexcept { return s_mainThreadId.load() == std::this_thread::get_id(); }
std::thread::id MainThread::Id() noexcept { return s_mainThreadId.load(); }

void MainThread::Post(std::function<void()> job) {
    if (!job) {
        Debug::LogError("MainThread.Post needs a job; nothing was posted.");
        return;
    }
    std::lock_guard lock(s_postedMutex);
    s_posted.push_back(std::move(job));
}

void MainThread::RunPosted() {
    if (!IsMainThread()) {
        Debug::LogError("MainThread.RunPosted runs only on the main thread; the jobs stay queued.");
        return;
    }
    if (s_running) {
        Debug::LogError("MainThread.RunPosted was called from a posted job; the next batch waits for its frame.");
        return;
    }
    {
        // Held for the swap alone: a job may call Post, which takes this same non-recursive mutex
        // and would deadlock.
        std::lock_guard lock(s_postedMutex);
        s_batch.swap(s_posted);
    }
    s_running = true;
    for (const Job& job : s_batch) Guarded("MainThread", "a posted job", job);
    // Must be empty before the next swap, or jobs already run would return to s_posted.
    s_batch.clear();
    s_running = false;
}

}  // namespace engine
