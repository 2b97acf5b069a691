#pragma once
// A stall: no level progress, neither a level completed nor the progress bar moving up, for a
// limit of simulated seconds.

class StallWatch {
public:
    explicit StallWatch(float limitSeconds) noexcept : m_limitSeconds(limitSeconds) {}

    // Whether the run has stalled at `now`, with the levels completed and the bar's value then.
    [[nodiscard]] bool Stalled(float now, int completedLevels, float bar) noexcept;
    [[nodiscard]] float LimitSeconds() const noexcept { return m_limitSeconds; }

private:
    float m_limitSeconds;
    float m_lastProgressAt = 0.0f;
    int m_completedLevels = 0;
    float m_bar = 0.0f;
};
