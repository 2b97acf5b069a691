#include "platform/vendors/FrameDelay.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"

namespace vendors {

void FrameDelay::Post(int frames, std::function<void()> job) {
    // A job posted while the main thread runs its batch waits for the next frame, so each repost
    // costs exactly one frame.
    engine::MainThread::Post([frames, job = std::move(job)]() mutable {
        if (frames > 0)
            Post(frames - 1, std::move(job));
        else
            job();
    });
}

bool FrameDelay::IsPossibleDelay(std::string_view owner, std::string_view delay, int frames) {
    if (frames >= 0) return true;
    engine::Debug::LogError(fmt::format("{}: {} of {} frames is impossible; ignored.", owner, delay, frames));
    return false;
}

}  // namespace vendors
