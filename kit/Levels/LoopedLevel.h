#pragma once
// The wrap rule of level lists: once the list is exhausted its last `buffer` entries repeat in
// order, or the whole list when the buffer is 0 or less or larger than the list.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"

namespace ZRGameplay {

// A level below `count` is itself; one at or past it is count - b + (level - count) mod b. An
// empty list has no entry to wrap onto, so the level is answered as it is for the lookup to refuse.
[[nodiscard]] constexpr int LoopedLevelIndex(int level, int count, int buffer) noexcept {
    if (level < count || count <= 0) return level;
    const int loop = buffer <= 0 || buffer > count ? count : buffer;
    return count - loop + (level - count) % loop;
}

// The entry a level wraps onto; ArgumentOutOfRangeException when there is none (an empty list, a
// negative level).
template <typename T>
[[nodiscard]] const T& LoopedEntry(const std::vector<T>& entries, int level, int buffer) {
    const int count = static_cast<int>(entries.size());
    const int index = LoopedLevelIndex(level, count, buffer);
    if (index < 0 || index >= count)
        throw ZRCore::ArgumentOutOfRangeException("Level " + std::to_string(level) + " has no entry in a list of " +
                                                  std::to_string(count) + ".");
    return entries[static_cast<std::size_t>(index)];
}

}  // namespace ZRGameplay
