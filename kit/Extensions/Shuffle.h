#pragma once
// The kit's list shuffle, in place: from the last index down to 1, each element is exchanged with
// one drawn uniformly among it and those before it, on the engine's random generator.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/maths/Random.h"

namespace ZRGameplay {

template <typename T>
void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i)
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(ZRCore::Random::Range(0, i + 1))]);
}

}  // namespace ZRGameplay
