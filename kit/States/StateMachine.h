#pragma once
// A small finite-state machine over an owner's enumeration, whose members count from 0 and whose
// last member is the number of states. The owner builds it when it wakes, registers each state's
// callbacks, sets the first state, and forwards its Update and FixedUpdate.
//
// Requesting a state never switches at once: the switch happens in the next Update, so that exit
// and enter callbacks always run at the same point of the frame. Several requests between two
// updates leave only the last, so requesting the current state again cancels a pending switch.
// FixedUpdate never switches. Main thread only.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZRGameplay {

// A state as an object; RegisterState takes its four operations as the state's callbacks.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnExit() = 0;
};

template <typename E>
concept StateEnum = std::is_enum_v<E>;

class StateMachine {
public:
    using Function = std::function<void()>;

    // The member's value is the number of states.
    template <StateEnum E>
    explicit StateMachine(E nStates) : StateMachine(Index(nStates), false) {}
    // With debug on, requests and switches are logged. Throws ArgumentOutOfRangeException for a
    // negative count.
    StateMachine(int nStates, bool debug);

    // Replaces the state's callbacks; each may be empty. Note the order: enter, update, exit, fixed
    // update. Throws IndexOutOfRangeException for a state outside the machine's count.
    template <StateEnum E>
    void RegisterState(E state, Function onEnter, Function onUpdate, Function onExit, Function onFixedUpdate) {
        Register(Index(state), std::move(onEnter), std::move(onUpdate), std::move(onExit), std::move(onFixedUpdate));
    }
    // The object must outlive the machine.
    template <StateEnum E>
    void RegisterState(E state, IState& stateInterface) {
        Register(
            Index(state), [&stateInterface] { stateInterface.OnEnter(); },
            [&stateInterface] { stateInterface.OnUpdate(); }, [&stateInterface] { stateInterface.OnExit(); },
            [&stateInterface] { stateInterface.OnFixedUpdate(); });
    }

    // Requests the switch for the next Update. A state outside the machine's count is logged and
    // refused, leaving any earlier request in place.
    template <StateEnum E>
    void SetState(E state) {
        Request(Index(state));
    }
    // Answers for the current state, not the requested one.
    template <StateEnum E>
    [[nodiscard]] bool IsState(E state) const noexcept {
        return m_currentState == Index(state);
    }

    // -1 until the first switch.
    [[nodiscard]] int GetState() const noexcept { return m_currentState; }
    // The state current before the last switch; -1 until the second.
    [[nodiscard]] int GetLastState() const noexcept { return m_lastState; }
    // Time in the current state, in scaled frame time and in fixed steps.
    [[nodiscard]] float GetStateTime() const noexcept { return m_time; }
    [[nodiscard]] float GetStateTimeFixed() const noexcept { return m_timeFixed; }

    // Once per frame: the only place where states switch. The old state's exit and the new
    // state's enter still see the old timers (this frame included); the new state's update, in
    // the same frame, sees them at 0.
    void Update();
    // Once per physics step; nothing until a first state is current.
    void FixedUpdate();

private:
    template <StateEnum E>
    [[nodiscard]] static constexpr int Index(E state) noexcept {
        return static_cast<int>(state);
    }

    void Register(int state, Function onEnter, Function onUpdate, Function onExit, Function onFixedUpdate);
    void Request(int state);
    [[nodiscard]] bool IsInRange(int state) const noexcept;
    [[nodiscard]] static std::size_t Slot(int state) noexcept { return static_cast<std::size_t>(state); }
    static void Execute(const Function& f);

    int m_currentState = -1;
    int m_NextState = -1;
    int m_lastState = -1;
    bool m_debug = false;
    // One slot per state each, sized once.
    std::vector<Function> m_onEnterFunc;
    std::vector<Function> m_onExitFunc;
    std::vector<Function> m_onUpdateFunc;
    std::vector<Function> m_onFixedUpdateFunc;
    float m_time = 0.0f;
    float m_timeFixed = 0.0f;
};

}  // namespace ZRGameplay
