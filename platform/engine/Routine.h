#pragma once
// Routines: frame-driven C++20 coroutines that a behaviour runs with StartCoroutine.
//
//     Routine Blink(float seconds) {             // parameters by value
//         co_await WaitForSeconds{seconds};
//         co_await FadeOut();                    // a nested routine runs to its end first
//         co_await NextFrame{};
//     }
//
// Waits: NextFrame, WaitForSeconds (scaled time, so it never ends at time scale 0),
// WaitForSecondsRealtime, WaitForFixedUpdate, WaitForEndOfFrame, WaitUntil, WaitWhile, another
// Routine (runs at once, the caller continues when it ends; its exception reaches the caller)
// and an AsyncOperation (continues once it is done). Every wait but the end-of-frame one lasts
// at least until the next frame's routine step.
//
// Rules for writing routines: take parameters by value; a lambda routine never captures; do
// not bind a co_await result with a structured binding; a WaitUntil/WaitWhile predicate that
// captures more than plain values (a shared_ptr, a string...) is a named local, not a temporary
// of the co_await expression (WaitUntil refuses such a temporary at compile time). The scheduler
// owns the coroutine frames and destroys stopped routines only after a resume pass, never inside
// a suspension.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class AsyncOperation;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
namespace detail {
// The compiler we build with copies a temporary closure of a co_await expression bit by bit and
// destroys both copies, so a temporary predicate may only capture trivially copyable values
// (pointers, numbers). A named predicate (an lvalue) is copied properly.
template <typename F>
concept SafeAwaitPredicate = std::is_lvalue_reference_v<F> || std::is_trivially_copyable_v<std::remove_cvref_t<F>>;

// Not an aggregate on purpose: the same compiler fault hits aggregate temporaries of co_await.
struct PredicateWait {
    template <std::invocable F>
        requires SafeAwaitPredicate<F>
    PredicateWait(F&& condition) : predicate(std::forward<F>(condition)) {}  // NOLINT: implicit by design
    std::function<bool()> predicate;
};
}  // namespace detail

struct WaitUntil : detail::PredicateWait {
    using PredicateWait::PredicateWait;
};
struct WaitWhile : detail::PredicateWait {
    using PredicateWait::PredicateWait;
};

// Handle of a started routine, for StopCoroutine. Empty when the start was refused.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : m_id(id) {}
    [[nodiscard]] bool IsValid() const noexcept { return m_id != 0; }
    [[nodiscard]] std::uint64_t Id() const noexcept { return m_id; }

private:
    std::uint64_t m_id = 0;
};

namespace detail {

enum class WaitKind { NextFrame, ScaledTime, RealTime, FixedUpdate, EndOfFrame, Until, While, Operation };

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    std::uint64_t pass = 0;  // the scheduler pass during which the routine suspended
    int frame = 0;           // the frame during which it suspended
    double until = 0.0;      // for the timed waits
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};

struct RoutineState;

// Records a wait on the routine's state and suspends.
struct WaitAwaiter {
    RoutineState* state;
    Wait wait;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}
};

}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    // Runs a nested routine at once; the caller continues when it has ended.
    struct ChildAwaiter {
        Handle child;
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        detail::WaitAwaiter await_transform(NextFrame) const;
        detail::WaitAwaiter await_transform(WaitForSeconds wait) const;
        detail::WaitAwaiter await_transform(WaitForSecondsRealtime wait) const;
        detail::WaitAwaiter await_transform(WaitForFixedUpdate) const;
        detail::WaitAwaiter await_transform(WaitForEndOfFrame) const;
        detail::WaitAwaiter await_transform(WaitUntil wait) const;
        detail::WaitAwaiter await_transform(WaitWhile wait) const;
        detail::WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation) const;
        ChildAwaiter await_transform(Routine&& child) const;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine frame to a new owner (the scheduler).
    [[nodiscard]] Handle Release() noexcept { return std::exchange(m_handle, nullptr); }
    [[nodiscard]] bool IsValid() const noexcept { return static_cast<bool>(m_handle); }

private:
    explicit Routine(Handle handle) noexcept : m_handle(handle) {}
    void Reset() noexcept {
        if (m_handle) std::exchange(m_handle, nullptr).destroy();
    }

    Handle m_handle;
};

}  // namespace engine
