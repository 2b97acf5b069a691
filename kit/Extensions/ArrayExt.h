#pragma once
// Operations on arrays that answer changed copies; the argument is left as it is, except by Swap,
// which works in place.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"

namespace ZRGameplay {

class ArrayExt {
public:
    ArrayExt() = delete;

    template <typename T>
    [[nodiscard]] static std::vector<T> Add(const std::vector<T>& source, const T& item) {
        std::vector<T> result = source;
        result.push_back(item);
        return result;
    }

    template <typename T>
    [[nodiscard]] static std::vector<T> AddRange(const std::vector<T>& source, const std::vector<T>& items) {
        std::vector<T> result = source;
        result.insert(result.end(), items.begin(), items.end());
        return result;
    }

    // The index of the first element equal to the item, or -1.
    template <typename T>
    [[nodiscard]] static int IndexOf(const std::vector<T>& source, const T& item) {
        const auto found = std::find(source.begin(), source.end(), item);
        return found == source.end() ? -1 : static_cast<int>(found - source.begin());
    }

    // A default element at the index clamped to the existing positions (0 for an empty array), the
    // later ones shifted up: nothing is ever inserted after the last element.
    template <typename T>
    [[nodiscard]] static std::vector<T> InsertAt(const std::vector<T>& source, int index) {
        std::vector<T> result = source;
        result.insert(result.begin() + ClampIndex(index, source.size()), T{});
        return result;
    }

    // RemoveAt of the first equal element; a copy of the source when there is none.
    template <typename T>
    [[nodiscard]] static std::vector<T> Remove(const std::vector<T>& source, const T& item) {
        const int index = IndexOf(source, item);
        return index < 0 ? source : RemoveAt(source, index);
    }

    // Throws ArgumentOutOfRangeException for an index outside the array.
    template <typename T>
    [[nodiscard]] static std::vector<T> RemoveAt(const std::vector<T>& source, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= source.size())
            throw ZRCore::ArgumentOutOfRangeException("RemoveAt: index " + std::to_string(index) +
                                                      " is outside an array of " + std::to_string(source.size()));
        std::vector<T> result = source;
        result.erase(result.begin() + index);
        return result;
    }

    // The first occurrence of each value, in order. Elements need only equality, so this is
    // quadratic; the arrays it serves are short.
    template <typename T>
    [[nodiscard]] static std::vector<T> RemoveDuplicates(const std::vector<T>& source) {
        std::vector<T> result;
        for (const T& item : source)
            if (std::find(result.begin(), result.end(), item) == result.end()) result.push_back(item);
        return result;
    }

    // At most length elements from index on; empty for a negative length. Throws
    // ArgumentOutOfRangeException for a start outside 0..size.
    template <typename T>
    [[nodiscard]] static std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
        if (index < 0 || static_cast<std::size_t>(index) > data.size())
            throw ZRCore::ArgumentOutOfRangeException("SubArray: start " + std::to_string(index) +
                                                      " is outside an array of " + std::to_string(data.size()));
        if (length <= 0) return {};
        const std::size_t count = std::min(static_cast<std::size_t>(length), data.size() - index);
        return std::vector<T>(data.begin() + index, data.begin() + index + static_cast<std::ptrdiff_t>(count));
    }

    // Exchanges two elements in place, each index clamped to the array; answers the same array.
    template <typename T>
    static std::vector<T>& Swap(std::vector<T>& source, int index, int with) {
        if (source.empty()) return source;
        std::swap(source[ClampIndex(index, source.size())], source[ClampIndex(with, source.size())]);
        return source;
    }

private:
    // An index clamped to 0..size - 1, and 0 for an empty array.
    [[nodiscard]] static std::ptrdiff_t ClampIndex(int index, std::size_t size) noexcept {
        if (size == 0) return 0;
        return std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(size) - 1);
    }
};

}  // namespace ZRGameplay
