/*
 * Gives behaviours a view of their graph node and its inputs through a pointer that owns nothing,
 * so the node must outlive each Playable made from it.
 */
#include "platform/engine/timeline/PlayableBehaviour.h"

#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/timeline/PlayableNode.h"

namespace engine::timeline {

int Playable::GetInputCount() const noexcept { return static_cast<int>(m_node->inputs.size()); }

Playable Playable::GetInput(int index) const { return Playable(Input(index)); }

float Playable::GetInputWeight(int index) const { return Input(index).weight; }

PlayableBehaviour* Playable::Behaviour() const noexcept { return m_node->behaviour.get(); }

const detail::PlayableNode& Playable::Input(int index) const {
    // Checked while still signed, since -1 cast to size_t would be a huge index. A node without
    // inputs refuses every index.
    if (index < 0 || index >= GetInputCount()) {
        throw ZRCore::ArgumentOutOfRangeException("Playable input " + std::to_string(index) + " is outside [0, " +
                                                  std::to_string(GetInputCount()) + ").");
    }
    return m_node->inputs[static_cast<std::size_t>(index)];
}

}  // namespace engine::timeline
