#pragma once
// The main thread, and the queue that brings work from other threads onto it.
//
// Post is safe from any thread. RunPosted runs, on the main thread once per frame, the jobs posted
// before it began, in post order; a job posted while the batch runs waits for the next frame, so
// a job that posts itself again cannot stall the frame. A job that throws is logged and the rest
// of the batch still runs.

#include <functional>
#include <thread>

namespace engine {

class MainThread {
public:
    // Makes the calling thread the main thread; the engine calls it at start-up.
    static void Capture() noexcept;
    // False on every thread until Capture has been called.
    [[nodiscard]] static bool IsMainThread() noexcept;
    [[nodiscard]] static std::thread::id Id() noexcept;

    static void Post(std::function<void()> job);
    // Called off the main thread, or from inside a job, it logs and runs nothing.
    static void RunPosted();
};

}  // namespace engine
