#pragma once
// Reacts to the signals of the timeline tracks bound to it: each signal name maps to reactions,
// the work a scene wires up (typically a call into one of its components; a reaction that keeps
// an object should hold it by Ref). Only an active and enabled receiver reacts.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine::timeline {

class SignalReceiver final : public Behaviour {
public:
    using Reaction = std::function<void()>;

    SignalReceiver() = default;

    // A signal may have several reactions; they run in the order they were added.
    void AddReaction(std::string signal, Reaction reaction);

    // Runs the signal's reactions (a signal without any is ignored). A reaction that throws is
    // logged and the others still run.
    void OnNotify(std::string_view signal);

private:
    std::map<std::string, std::vector<Reaction>, std::less<>> m_reactions;
};

}  // namespace engine::timeline
