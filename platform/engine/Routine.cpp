/*
 * Suspends routines on waits and passes control between nested ones. A whole chain of nested
 * routines shares one RoutineState, whose leaf is the innermost suspended or running frame. The
 * await_transform overloads describe a wait, and WaitAwaiter stores it in that state on
 * suspension. The outermost promise needs its state set before its body runs, since children
 * inherit it from there.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Time.h"
#include "platform/engine/detail/RoutineScheduler.h"

namespace engine {
namespace {
detail::WaitAwaiter MakeWait(detail::RoutineState* state, detail::WaitKind kind) {
    detail::Wait wait;
    wait.kind = kind;
    return {state, std::move(wait)};
}
}  // namespace

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    // The scheduler stamps the pass and frame once the routine has returned control to it.
    state->wait = std::move(wait);
    state->leaf = handle;
}
}  // namespace detail

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    auto& promise = handle.promise();
    // An outermost routine returns control to whoever resumed it. Its frame stays suspended at the
    // end, so its error can still be read until the owner destroys it.
    if (!promise.parent) return std::noop_coroutine();
    // The leaf must leave the child here, because the child's frame goes away once the parent's
    // co_await expression ends.
    promise.state->leaf = promise.parent;
    return promise.parent;
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& promise = child.promise();
    // The child has not run yet, as routines start suspended, so its first wait already finds the
    // state.
    promise.state = parent.promise().state;
    promise.parent = parent;
    promise.state->leaf = child;
    return child;
}

void Routine::ChildAwaiter::await_resume() const {
    // Runs in the parent, so the child's exception appears at the co_await and can be caught
    // there; uncaught, it is stored in the parent's promise and moves up one level.
    if (child.promise().error) std::rethrow_exception(child.promise().error);
}

detail::WaitAwaiter Routine::promise_type::await_transform(NextFrame) const {
    return MakeWait(state, detail::WaitKind::NextFrame);
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) const {
    auto awaiter = MakeWait(state, detail::WaitKind::ScaledTime);
    // The deadline is absolute: 0.5 seconds awaited at time 12.0 gives 12.5.
    awaiter.wait.until = Time::timeAsDouble() + wait.seconds;
    return awaiter;
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) const {
    auto awaiter = MakeWait(state, detail::WaitKind::RealTime);
    // This deadline is on the real-time clock and cannot be compared with scaled time.
    awaiter.wait.until = Time::realtimeAsDouble() + wait.seconds;
    return awaiter;
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) const {
    return MakeWait(state, detail::WaitKind::FixedUpdate);
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) const {
    return MakeWait(state, detail::WaitKind::EndOfFrame);
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) const {
    auto awaiter = MakeWait(state, detail::WaitKind::Until);
    awaiter.wait.predicate = std::move(wait.predicate);
    return awaiter;
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) const {
    auto awaiter = MakeWait(state, detail::WaitKind::While);
    awaiter.wait.predicate = std::move(wait.predicate);
    return awaiter;
}

detail::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) const {
    auto awaiter = MakeWait(state, detail::WaitKind::Operation);
    // Sharing ownership keeps the operation alive during the wait, even if the caller drops its
    // own pointer.
    awaiter.wait.operation = std::move(operation);
    return awaiter;
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) const {
    // The caller's temporary keeps owning the child frame until the co_await expression ends.
    return ChildAwaiter{child.m_handle};
}

}  // namespace engine
