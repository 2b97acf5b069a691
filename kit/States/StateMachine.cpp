/*
 * Keeps one table of callbacks per kind of event, indexed by state number. Request only records
 * the wanted state; Update compares it with the current one and carries out the switch, and
 * FixedUpdate runs the current state's fixed callback. While the current state is -1, the tables
 * are not indexed by it.
 */
#include "kit/States/StateMachine.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Time.h"

namespace ZRGameplay {
namespace {
// Checks before the cast to an unsigned size, which would turn -1 into a huge table.
int CheckedCount(int nStates) {
    if (nStates < 0)
        throw ZRCore::ArgumentOutOfRangeException("A state machine needs a count of states of at least 0, not " +
                                                  std::to_string(nStates) + ".");
    return nStates;
}
}  // namespace

// The other tables take their size from m_onEnterFunc, so it must stay declared before them.
StateMachine::StateMachine(int nStates, bool debug)
    : m_debug(debug),
      m_onEnterFunc(static_cast<std::size_t>(CheckedCount(nStates))),
      m_onExitFunc(m_onEnterFunc.size()),
      m_onUpdateFunc(m_onEnterFunc.size()),
      m_onFixedUpdateFunc(m_onEnterFunc.size()) {}

void StateMachine::Register(int state, Function onEnter, Function onUpdate, Function onExit, Function onFixedUpdate) {
    if (!IsInRange(state))
        throw ZRCore::IndexOutOfRangeException("State " + std::to_string(state) + " lies outside the machine's " +
                                               std::to_string(m_onEnterFunc.size()) + " states.");
    m_onEnterFunc[Slot(state)] = std::move(onEnter);
    m_onUpdateFunc[Slot(state)] = std::move(onUpdate);
    m_onExitFunc[Slot(state)] = std::move(onExit);
    m_onFixedUpdateFunc[Slot(state)] = std::move(onFixedUpdate);
}

void StateMachine::Request(int state) {
    // Refused here rather than at the switch, where it would index past the tables.
    if (!IsInRange(state)) {
        engine::Debug::LogError("State " + std::to_string(state) + " lies outside the machine's " +
                                std::to_string(m_onEnterFunc.size()) + " states; the request is ignored.");
        return;
    }
    m_NextState = state;
    if (m_debug)
        engine::Debug::Log("SET From " + std::to_string(m_currentState) + " to " + std::to_string(m_NextState));
}

void StateMachine::Update() {
    m_time += engine::Time::deltaTime();
    // Both start at -1, so nothing switches until a first request.
    if (m_NextState != m_currentState) {
        if (m_currentState >= 0) Execute(m_onExitFunc[Slot(m_currentState)]);
        if (m_debug)
            engine::Debug::Log("From " + std::to_string(m_currentState) + " to " + std::to_string(m_NextState));
        // The target is read after the exit callback, so a request made there redirects this
        // switch. One made in the enter callback waits for the next Update, after the new state's
        // first update callback.
        m_lastState = m_currentState;
        m_currentState = m_NextState;
        Execute(m_onEnterFunc[Slot(m_currentState)]);
        m_time = 0.0f;
        m_timeFixed = 0.0f;
    }
    if (m_currentState >= 0) Execute(m_onUpdateFunc[Slot(m_currentState)]);
}

void StateMachine::FixedUpdate() {
    if (m_currentState < 0) return;
    m_timeFixed += engine::Time::fixedDeltaTime();
    Execute(m_onFixedUpdateFunc[Slot(m_currentState)]);
}

bool StateMachine::IsInRange(int state) const noexcept { return state >= 0 && Slot(state) < m_onEnterFunc.size(); }

// Calling an empty std::function throws, so the check is what lets a state leave callbacks out.
void StateMachine::Execute(const Function& f) {
    if (f) f();
}

}  // namespace ZRGameplay
