#include "platform/engine/timeline/SignalReceiver.h"

#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Guarded.h"

namespace engine::timeline {

void SignalReceiver::AddReaction(std::string signal, Reaction reaction) {
    if (!reaction) throw ZRCore::ArgumentNullException("SignalReceiver.AddReaction needs a reaction.");
    m_reactions[std::move(signal)].push_back(std::move(reaction));
}

void SignalReceiver::OnNotify(std::string_view signal) {
    if (!isActiveAndEnabled()) return;
    const auto found = m_reactions.find(signal);
    if (found == m_reactions.end()) return;
    // A copy: a reaction may add reactions while the signal runs.
    const std::vector<Reaction> reactions = found->second;
    for (const Reaction& reaction : reactions)
        Guarded(
            name(), [&] { return "reaction to signal '" + std::string(signal) + "'"; }, reaction);
}

}  // namespace engine::timeline
