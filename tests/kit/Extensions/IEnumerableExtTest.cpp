/*
 * Checks that ForEach hands elements to the action in order, lets the action change a mutable
 * container in place, and passes an exception from the action on to the caller. CountingSequence
 * supplies the walk for the failing case. Its iterators share one live count kept in the sequence,
 * so a count back at zero shows that unwinding destroyed them.
 */
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Extensions/IEnumerableExt.h"

namespace ZRGameplay {
namespace {

// A sequence of 0 .. count - 1 that counts its iterators alive.
class CountingSequence {
public:
    class Iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = int;

        Iterator() : Iterator(nullptr, 0) {}
        Iterator(int* alive, int value) : m_alive(alive), m_value(value) { Track(1); }
        // Delegates so that a copy counts as one more iterator alive; a defaulted copy constructor
        // would skip Track(1) while the destructor still subtracted, driving the count below zero.
        Iterator(const Iterator& other) : Iterator(other.m_alive, other.m_value) {}
        // Assignment creates no iterator, so the count stays as it is. Both sides must come from
        // the same sequence, because the counter pointer is copied too.
        Iterator& operator=(const Iterator& other) = default;
        ~Iterator() { Track(-1); }

        int operator*() const { return m_value; }
        Iterator& operator++() {
            ++m_value;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_value;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_value == other.m_value; }

    private:
        void Track(int change) const {
            // A default-constructed iterator has no counter and is not tracked.
            if (m_alive) *m_alive += change;
        }
        int* m_alive;
        int m_value;
    };

    explicit CountingSequence(int count) : m_count(count) {}
    [[nodiscard]] Iterator begin() const { return {&m_alive, 0}; }
    [[nodiscard]] Iterator end() const { return {&m_alive, m_count}; }
    [[nodiscard]] int alive() const { return m_alive; }

private:
    int m_count;
    // Mutable because the const begin() and end() hand out its address; iterators must therefore
    // not outlive the sequence.
    mutable int m_alive = 0;
};
static_assert(std::input_iterator<CountingSequence::Iterator>);

TEST(IEnumerableExtTest, TheActionSeesEveryElementInOrder) {
    std::vector<std::string> seen;
    IEnumerableExt::ForEach(std::vector<std::string>{"a", "b", "c"},
                            [&seen](const std::string& s) { seen.push_back(s); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));

    std::vector<int> numbers = {1, 2, 3};
    IEnumerableExt::ForEach(numbers, [](int& n) { n *= 10; });
    EXPECT_EQ(numbers, (std::vector<int>{10, 20, 30}));
}

TEST(IEnumerableExtTest, AFailingActionStopsTheWalkAndReleasesTheIterators) {
    const CountingSequence sequence(5);
    std::vector<int> seen;
    EXPECT_THROW(IEnumerableExt::ForEach(sequence,
                                         [&seen](int n) {
                                             // Throws before recording 2, which leaves exactly 0
                                             // and 1 in seen.
                                             if (n == 2) throw std::runtime_error("bad element");
                                             seen.push_back(n);
                                         }),
                 std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(sequence.alive(), 0);
}

}  // namespace
}  // namespace ZRGameplay
