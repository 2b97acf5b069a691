#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

namespace ZRVorna {

// The elements converted one by one, in order: how the backend areas' arrays become core settings arrays.
template <typename From, typename Convert>
[[nodiscard]] auto ConvertEach(const std::vector<From>& elements, Convert convert) {
    std::vector<std::decay_t<std::invoke_result_t<Convert, const From&>>> converted;
    converted.reserve(elements.size());
    std::ranges::transform(elements, std::back_inserter(converted), convert);
    return converted;
}

}  // namespace ZRVorna
