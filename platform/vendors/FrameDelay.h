#pragma once
// Answers of the vendor stand-ins arrive a chosen number of frames after they were asked for, as an
// outside service's answers come back some time later.

#include <functional>
#include <string_view>

namespace vendors {

class FrameDelay {
public:
    FrameDelay() = delete;

    // Runs the job on the main thread once `frames` more frames have begun after the next one: 0 runs
    // it in the next frame. Safe from any thread; a negative count counts as 0.
    static void Post(int frames, std::function<void()> job);
    // Host side: the jobs posted so far never run, as the answers of an ended process never come.
    static void DropPending() noexcept;

    // The host's check of a chosen delay: a negative count is logged as "<owner>: <delay> of <frames>
    // frames is impossible; ignored." and refused. `delay` names it with its article ("an answer delay").
    [[nodiscard]] static bool IsPossibleDelay(std::string_view owner, std::string_view delay, int frames);
};

}  // namespace vendors
