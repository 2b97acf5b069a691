#pragma once
// A for-each over any sequence.

#include <ranges>
#include <utility>

namespace ZRGameplay {

class IEnumerableExt {
public:
    IEnumerableExt() = delete;

    // Calls the action with every element in order. The sequence's iterators are released when
    // it returns, also when the action throws (the exception goes on to the caller).
    template <std::ranges::input_range Sequence, typename Action>
    requires std::invocable<Action&, std::ranges::range_reference_t<Sequence>>
    static void ForEach(Sequence&& sequence, Action&& action) {
        for (auto&& element : sequence) action(std::forward<decltype(element)>(element));
    }
};

}  // namespace ZRGameplay
