#pragma once
// Brings work from other threads (outside SDK callbacks, task continuations, the logger's posting
// variants) onto the main thread, where all engine and SDK state lives.
//
// An action posted on the main thread runs at once, on the caller's stack. One posted from any
// other thread joins a backlog that the dispatcher's next Update swaps out and runs in post order;
// an action posted while a batch runs waits for the following frame. An action that throws is
// logged and the rest of its batch still runs; a batch never runs twice.
//
// The dispatcher is a persistent object "ActionsDispatcher" made by Initialize, which the host
// registers as an engine start-up hook before the engine starts:
//     engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);
// The backlog is static rather than the component's, so a post from a worker never touches a
// component the engine may be destroying, and a post made before the dispatcher exists waits for
// it instead of being lost. The run ends with the dispatcher: it waits for the actions started on
// workers, and drops what they posted for the main thread.

#include <atomic>
#include <functional>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRCore::Utils {

class ActionsDispatcher final : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Makes the dispatcher when none is alive; otherwise does nothing. Refused (logged) off the main
    // thread.
    static void Initialize();
    // Null before Initialize.
    [[nodiscard]] static ActionsDispatcher* Instance() noexcept { return s_instance.Get(); }

    // Safe from any thread. The main thread is the engine's.
    static void RunOnMainThread(Action action);

    // Starts the action on a worker of the thread pool and returns at once.
    static void RunAsync(Action action);
    template <typename State>
    static void RunAsync(std::function<void(State)> action, std::type_identity_t<State> state) {
        Action bound;
        if (action)
            bound = [action = std::move(action), state = std::move(state)]() mutable { action(std::move(state)); };
        RunAsync(std::move(bound));  // an empty action is refused and logged there
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Ref<ActionsDispatcher> s_instance;

    static std::mutex s_lock;              // guards s_backlog; one object for the whole run
    static std::vector<Action> s_backlog;  // posted from other threads, not yet taken
    static std::atomic<bool> s_queued;     // read without the lock: a late post waits a frame

    std::vector<Action> m_actions;  // the batch being run; swapped with the backlog, never reallocated
};

}  // namespace ZRCore::Utils
