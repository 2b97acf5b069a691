#pragma once
// The phone's part in a run: focus at launch, and the trips to the background (the home screen,
// or the system closing the game), in which the game loses focus and is paused.

#include <cstddef>
#include <utility>
#include <vector>

class Phone {
public:
    Phone() = delete;

    static void GoToBackground();
    static void ComeBack();
};

// The pauses the command line asks for, at seconds of the run's unscaled time.
class PauseSchedule {
public:
    // Ascending.
    explicit PauseSchedule(std::vector<float> seconds) : m_seconds(std::move(seconds)) {}

    // Whether a pause is due at `now`; each pause is due once.
    [[nodiscard]] bool Due(float now) noexcept {
        if (m_next == m_seconds.size() || m_seconds[m_next] > now) return false;
        ++m_next;
        return true;
    }

    // Takes each pause due at `now`: to the background, which saves, a save of the preferences
    // store, and back.
    void TakeDue(float now);

private:
    std::vector<float> m_seconds;
    std::size_t m_next = 0;
};
