#pragma once
// Runs engine frames until a condition holds, for tests that wait on another thread (a server on
// 127.0.0.1): the bound is in frames, so simulated time never decides the outcome, and each frame
// leaves the other thread a moment.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/Engine.h"

namespace zrtest {

inline constexpr int MAX_FRAMES_TO_WAIT = 5000;

// Whether the condition held within the bound.
inline bool RunFramesUntil(const std::function<bool()>& done, int maxFrames = MAX_FRAMES_TO_WAIT) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        engine::Engine::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace zrtest
