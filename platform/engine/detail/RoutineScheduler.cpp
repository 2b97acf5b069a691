/*
 * Owns the frames of started routines and resumes them pass by pass. Start links a routine into
 * its owner's list and runs it to its first wait; Resume then steps those that IsDue finds ready.
 * A routine that ends or is stopped is normally just marked and counted in m_stopped, so the list
 * keeps its positions while a pass walks it. Collect later removes the marked ones together, and
 * only when m_running shows that no routine is executing.
 */
#include "platform/engine/detail/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"

namespace engine::detail {
namespace {
// Accumulated frame times land a hair short of an exact wait (60 frames of 1/60 s against 1 s).
constexpr double kTimeTolerance = 1e-6;

std::string OwnerName(const RoutineState& state) {
    return state.owner && state.owner->IsAlive() ? state.owner->name() : std::string("?");
}
}  // namespace

// Collect frees only marked routines, so all are marked first.
RoutineScheduler::~RoutineScheduler() {
    StopEverything();
    Collect();
}

Coroutine RoutineScheduler::Start(MonoBehaviour& owner, Routine routine) {
    // The scheduler owns the frame from here on and destroys it in Free.
    const auto handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = ++m_nextId;
    state->owner = &owner;
    state->root = handle;
    state->leaf = handle;
    // New routines go to the head of the owner's list, so the head is the one without a
    // previousOfOwner.
    state->nextOfOwner = owner.m_routines;
    if (owner.m_routines) owner.m_routines->previousOfOwner = state.get();
    owner.m_routines = state.get();
    handle.promise().state = state.get();
    // The state lives on the heap, so this reference survives the move into m_routines and any
    // growth of that vector during the step. The id is copied because Free below destroys the
    // state before the handle is returned.
    RoutineState& added = *state;
    const std::uint64_t id = added.id;
    m_routines.push_back(std::move(state));
    if (Step(added)) return Coroutine(id);
    // A routine that ends in its first step goes at once, unless others were started behind it
    // or it was started from inside a routine: then the sweep takes it.
    MarkStopped(added);
    if (m_running == 0 && m_routines.back().get() == &added) {
        auto ended = std::move(m_routines.back());
        m_routines.pop_back();
        // Takes back the count MarkStopped just added, as this routine never reaches the sweep.
        --m_stopped;
        Free(std::move(ended));
    }
    return Coroutine(id);
}

void RoutineScheduler::Stop(const MonoBehaviour& owner, std::uint64_t id) {
    for (RoutineState* state = owner.m_routines; state; state = state->nextOfOwner)
        if (state->id == id) MarkStopped(*state);
}

void RoutineScheduler::StopAll(const MonoBehaviour& owner) {
    // Marking leaves the links alone, so the list can be walked while its routines are stopped.
    for (RoutineState* state = owner.m_routines; state; state = state->nextOfOwner) MarkStopped(*state);
}

void RoutineScheduler::StopEverything() {
    for (auto& state : m_routines) MarkStopped(*state);
}

// Counts a routine once however often it is stopped; Collect relies on m_stopped to know whether
// there is anything to sweep.
void RoutineScheduler::MarkStopped(RoutineState& state) noexcept {
    if (state.stopped) return;
    state.stopped = true;
    ++m_stopped;
}

// Unlinking a second time changes nothing, because the first call clears both links and the owner.
// Collect depends on this: it unlinks the ended routines itself and Free does so again.
void RoutineScheduler::Unlink(RoutineState& state) noexcept {
    if (state.previousOfOwner) {
        state.previousOfOwner->nextOfOwner = state.nextOfOwner;
    } else if (state.owner) {
        state.owner->m_routines = state.nextOfOwner;
    }
    if (state.nextOfOwner) state.nextOfOwner->previousOfOwner = state.previousOfOwner;
    state.previousOfOwner = state.nextOfOwner = nullptr;
    state.owner = nullptr;
}

void RoutineScheduler::ForgetOwner(MonoBehaviour& owner) noexcept {
    while (RoutineState* state = owner.m_routines) Unlink(*state);
}

void RoutineScheduler::Free(std::unique_ptr<RoutineState> state) {
    Unlink(*state);
    // Destroying a frame runs its locals' destructors, which may start or stop routines.
    state->root.destroy();
}

bool* RoutineScheduler::MayWaitFor(Pass pass) noexcept {
    switch (pass) {
        case Pass::FixedUpdate: return &m_mayWaitForFixedUpdate;
        case Pass::EndOfFrame: return &m_mayWaitForEndOfFrame;
        case Pass::Frame: break;
    }
    return nullptr;
}

void RoutineScheduler::Resume(Pass pass) {
    // Step stamps a suspended routine with the current pass number. One that suspends during pass
    // 7 carries 7, fails the check against passStart 7, and can be due in pass 8 at the earliest.
    const std::uint64_t passStart = ++m_pass;
    bool* const mayWait = MayWaitFor(pass);
    if (!mayWait || *mayWait) {
        // Found again below for each routine that still waits for this pass after it.
        if (mayWait) *mayWait = false;
        const WaitKind passKind = pass == Pass::FixedUpdate ? WaitKind::FixedUpdate : WaitKind::EndOfFrame;
        // Routines started during this pass wait for the next one.
        const std::size_t count = m_routines.size();
        // Walks by index because a step may start routines and make the vector reallocate.
        for (std::size_t i = 0; i < count; ++i) {
            RoutineState& state = *m_routines[i];
            if (state.stopped) continue;
            bool due = false;
            // The wait may call a predicate supplied by the routine; if that fails, the routine is
            // stopped instead of being asked again in each pass.
            if (!Guarded([&state] { return OwnerName(state); }, "a routine's wait",
                         [&] { due = IsDue(state.wait, pass, passStart); })) {
                MarkStopped(state);
                continue;
            }
            if (due) {
                if (!Step(state)) MarkStopped(state);
            } else if (mayWait && state.wait.kind == passKind) {
                *mayWait = true;
            }
        }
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
    // A routine that suspended in frame 10, even in a fixed step, is not looked at by the frame
    // pass before frame 11; its predicate is not called earlier either.
    if (wait.frame >= Time::frameCount()) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame: return true;
        // With until at 1.0, a clock at 0.9999995 already counts, as 0.9999995 + 0.000001 reaches
        // 1.0000005.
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
    // A counter rather than a flag, since a running routine may start another and so nest this
    // call.
    ++m_running;
    state.leaf.resume();
    --m_running;
    // The leaf is what resumes, but only the end of the root ends the routine.
    if (state.root.done()) {
        if (const auto error = state.root.promise().error) ReportFault(OwnerName(state), "a routine", error);
        return false;
    }
    state.wait.pass = m_pass;
    state.wait.frame = Time::frameCount();
    if (state.wait.kind == WaitKind::FixedUpdate) m_mayWaitForFixedUpdate = true;
    if (state.wait.kind == WaitKind::EndOfFrame) m_mayWaitForEndOfFrame = true;
    return true;
}

void RoutineScheduler::Collect() {
    // A frame may be destroyed only while it is suspended, so a call from inside a routine leaves
    // the sweep for later.
    if (m_running > 0 || m_stopped == 0) return;
    std::vector<std::unique_ptr<RoutineState>> ended;
    ended.reserve(m_stopped);
    // Both the kept and the ended keep their start order.
    auto kept = m_routines.begin();
    for (auto& state : m_routines) {
        if (state->stopped) {
            ended.push_back(std::move(state));
        } else {
            *kept++ = std::move(state);
        }
    }
    m_routines.erase(kept, m_routines.end());
    // Reset before any frame is destroyed: routines that the destructors stop are counted for the
    // next sweep.
    m_stopped = 0;
    // Unlinked first, so that a destructor stopping its owner's routines meets none of these.
    for (auto& state : ended) Unlink(*state);
    for (auto& state : ended) Free(std::move(state));
}

}  // namespace engine::detail
