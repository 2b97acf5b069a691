#include "platform/vendors/FrameDelay.h"

#include <atomic>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"

namespace vendors {
namespace {

// Counts the host's drops: a job posted before the latest one is not run.
std::atomic<std::uint64_t> s_drops{0};

void PostCounted(std::uint64_t drops, int frames, std::function<void()> job) {
    // A job posted while the main thread runs its batch waits for the next frame, so each repost
    // costs exactly one frame.
    engine::MainThread::Post([drops, frames, job = std::move(job)]() mutable {
        if (drops != s_drops.load()) return;
        if (frames > 0)
            PostCounted(drops, frames - 1, std::move(job));
        else
            job();
    });
}

}  // namespace

void FrameDelay::Post(int frames, std::function<void()> job) { PostCounted(s_drops.load(), frames, std::move(job)); }

void FrameDelay::DropPending() noexcept { ++s_drops; }

bool FrameDelay::IsPossibleDelay(std::string_view owner, std::string_view delay, int frames) {
    if (frames >= 0) return true;
    engine::Debug::LogError(fmt::format("{}: {} of {} frames is impossible; ignored.", owner, delay, frames));
    return false;
}

}  // namespace vendors
