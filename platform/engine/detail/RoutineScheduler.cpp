#include "platform/engine/detail/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"

namespace engine::detail {
namespace {
// Accumulated frame times land a hair short of an exact wait (60 frames of 1/60 s against 1 s).
constexpr double kTimeTolerance = 1e-6;

std::string RoutineContext(const RoutineState& state) {
    return "routine of '" + (state.owner && state.owner->IsAlive() ? state.owner->name() : std::string("?")) + "'";
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
    Collect();
}

Coroutine RoutineScheduler::Start(MonoBehaviour& owner, Routine routine) {
    const auto handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = ++m_nextId;
    state->owner = &owner;
    state->root = handle;
    state->leaf = handle;
    handle.promise().state = state.get();
    RoutineState& added = *state;
    const std::uint64_t id = added.id;
    m_routines.push_back(std::move(state));
    // A routine that ends in its first step is freed by Collect, so its id is read before.
    if (!Step(added)) added.stopped = true;
    Collect();
    return Coroutine(id);
}

void RoutineScheduler::Stop(const MonoBehaviour& owner, std::uint64_t id) {
    for (auto& state : m_routines)
        if (state->id == id && state->owner == &owner) state->stopped = true;
}

void RoutineScheduler::StopAll(const MonoBehaviour& owner) {
    for (auto& state : m_routines)
        if (state->owner == &owner) state->stopped = true;
}

void RoutineScheduler::StopEverything() {
    for (auto& state : m_routines) state->stopped = true;
}

void RoutineScheduler::Resume(Pass pass) {
    const std::uint64_t passStart = ++m_pass;
    // Routines started during this pass wait for the next one.
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *m_routines[i];
        if (state.stopped) continue;
        bool due = false;
        try {
            due = IsDue(state.wait, pass, passStart);
        } catch (const std::exception& e) {
            Debug::LogException(e, RoutineContext(state));
            state.stopped = true;
            continue;
        }
        if (due && !Step(state)) state.stopped = true;
    }
    Collect();
}

bool RoutineScheduler::IsDue(const Wait& wait, Pass pass, std::uint64_t passStart) const {
    if (wait.pass >= passStart) return false;
    switch (pass) {
        case Pass::FixedUpdate: return wait.kind == WaitKind::FixedUpdate;
        case Pass::EndOfFrame: return wait.kind == WaitKind::EndOfFrame;
        case Pass::Frame: break;
    }
    if (wait.frame >= Time::frameCount()) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledTime: return Time::timeAsDouble() + kTimeTolerance >= wait.until;
        case WaitKind::RealTime: return Time::realtimeAsDouble() + kTimeTolerance >= wait.until;
        case WaitKind::Until: return wait.predicate();
        case WaitKind::While: return !wait.predicate();
        case WaitKind::Operation: return !wait.operation || wait.operation->isDone();
        case WaitKind::FixedUpdate:
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

bool RoutineScheduler::Step(RoutineState& state) {
    ++m_running;
    state.leaf.resume();
    --m_running;
    if (state.root.done()) {
        if (const auto error = state.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogException(e, RoutineContext(state));
            } catch (...) {
                Debug::Write(LogType::Exception, "Unknown exception in " + RoutineContext(state));
            }
        }
        return false;
    }
    state.wait.pass = m_pass;
    state.wait.frame = Time::frameCount();
    return true;
}

void RoutineScheduler::Collect() {
    if (m_running > 0) return;
    std::vector<std::unique_ptr<RoutineState>> ended;
    auto kept = std::stable_partition(m_routines.begin(), m_routines.end(), [](const auto& s) { return !s->stopped; });
    std::move(kept, m_routines.end(), std::back_inserter(ended));
    m_routines.erase(kept, m_routines.end());
    // Destroying a frame runs its locals' destructors, which may start or stop routines.
    for (auto& state : ended) state->root.destroy();
}

}  // namespace engine::detail
