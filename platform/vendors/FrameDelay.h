#pragma once
// Answers of the vendor stand-ins arrive a chosen number of frames after they were asked for, as an
// outside service's answers come back some time later.

#include <functional>

namespace vendors {

class FrameDelay {
public:
    FrameDelay() = delete;

    // Runs the job on the main thread once `frames` more frames have begun after the next one: 0 runs
    // it in the next frame. Safe from any thread; a negative count counts as 0.
    static void Post(int frames, std::function<void()> job);
};

}  // namespace vendors
