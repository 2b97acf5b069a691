#pragma once
// Runs every started routine: resumes each whose wait is over, once per pass, in start order.
//
// Starting and stopping cost the same however many routines run: a stopped routine is only
// marked, and the marked ones are swept out together after a pass; each behaviour keeps its own
// routines in a list, so stopping them visits no others.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {
class MonoBehaviour;
struct ObjectLife;
}  // namespace engine

namespace engine::detail {

struct RoutineState {
    std::uint64_t id = 0;
    MonoBehaviour* owner = nullptr;  // null once the owner is gone
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost nested routine, the one to resume
    Wait wait;
    bool stopped = false;
    // The owner's other routines.
    RoutineState* previousOfOwner = nullptr;
    RoutineState* nextOfOwner = nullptr;
};

class RoutineScheduler {
public:
    enum class Pass { Frame, FixedUpdate, EndOfFrame };

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine until its first wait; answers an empty handle when it ended already.
    Coroutine Start(MonoBehaviour& owner, Routine routine);
    void Stop(const MonoBehaviour& owner, std::uint64_t id);
    void StopAll(const MonoBehaviour& owner);
    void StopEverything();

    // Resumes the routines whose wait of that kind is over, then frees the ended ones.
    void Resume(Pass pass);
    // Frees the frames of stopped routines (does nothing while a routine runs).
    void Collect();

    // The owner is going: its routines forget it (they are stopped already).
    static void ForgetOwner(MonoBehaviour& owner) noexcept;

    [[nodiscard]] std::size_t Count() const noexcept { return m_routines.size(); }
    [[nodiscard]] std::uint64_t CurrentPass() const noexcept { return m_pass; }

private:
    [[nodiscard]] bool IsDue(const Wait& wait, Pass pass, std::uint64_t passStart) const;
    // Whether a routine may wait for that pass, for the passes only such routines take part in;
    // null for the frame pass, which every routine does.
    [[nodiscard]] bool* MayWaitFor(Pass pass) noexcept;
    // Resumes one routine; answers false once it has ended (normally or by an exception).
    bool Step(RoutineState& state);
    void MarkStopped(RoutineState& state) noexcept;
    static void Unlink(RoutineState& state) noexcept;
    // Frees one stopped routine's frame, which is no longer listed.
    static void Free(std::unique_ptr<RoutineState> state);

    std::vector<std::unique_ptr<RoutineState>> m_routines;
    std::size_t m_stopped = 0;  // marked and not yet swept
    std::uint64_t m_nextId = 0;
    std::uint64_t m_pass = 0;
    int m_running = 0;
    // Set when a routine suspends on a fixed-step or end-of-frame wait, so that those passes,
    // which run several times a frame, skip the list while no routine waits for them.
    bool m_mayWaitForFixedUpdate = false;
    bool m_mayWaitForEndOfFrame = false;
};

}  // namespace engine::detail
