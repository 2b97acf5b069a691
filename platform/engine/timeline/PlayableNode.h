#pragma once
// One behaviour of a running custom track and what it is fed: the mixer's node holds a node per
// clip as its inputs. Owned by the track's player; behaviours see it through Playable.

#include <memory>
#include <vector>

#include "platform/engine/timeline/PlayableBehaviour.h"

namespace engine::timeline::detail {

struct PlayableNode {
    std::unique_ptr<PlayableBehaviour> behaviour;
    float weight = 0.0f;
    std::vector<PlayableNode> inputs = {};
};

}  // namespace engine::timeline::detail
