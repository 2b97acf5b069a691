#pragma once
// Runs every started routine: resumes each whose wait is over, once per pass, in start order.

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
    MonoBehaviour* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost nested routine, the one to resume
    Wait wait;
    bool stopped = false;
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
    // Frees the frames of stopped routines (never called while a routine runs).
    void Collect();

    [[nodiscard]] std::size_t Count() const noexcept { return m_routines.size(); }
    [[nodiscard]] std::uint64_t CurrentPass() const noexcept { return m_pass; }

private:
    [[nodiscard]] bool IsDue(const Wait& wait, Pass pass, std::uint64_t passStart) const;
    // Resumes one routine; answers false once it has ended (normally or by an exception).
    bool Step(RoutineState& state);

    std::vector<std::unique_ptr<RoutineState>> m_routines;
    std::uint64_t m_nextId = 0;
    std::uint64_t m_pass = 0;
    int m_running = 0;
};

}  // namespace engine::detail
