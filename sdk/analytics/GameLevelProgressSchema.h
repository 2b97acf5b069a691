/*
 * Holds one stage transition in members that cannot be changed through the public interface after
 * construction. The constructor stores what it is given without checking it, and the state decides
 * whether the two durations mean anything. Readers therefore ask CarriesDurations() before using
 * them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "game_level_progress": a stage started, completed, failed or was quit. The durations (ms) belong
// to completions and failures only.
class GameLevelProgressSchema : public ClosedSchema {
public:
    static constexpr std::string_view EVENT_NAME = "game_level_progress";

    enum class ProgressState : std::int32_t { START = 0, COMPLETE = 1, FAIL = 2, QUIT = 3 };

    // Level and stage share a type, as do the two durations, so arguments passed in the wrong
    // order still compile.
    GameLevelProgressSchema(int level, int stage, ProgressState state, int attemptCount, std::string stageId,
                            std::int64_t levelProgressDuration, std::int64_t levelAdWatchedDuration)
        : m_level(level),
          m_stage(stage),
          m_state(state),
          m_attemptCount(attemptCount),
          m_stageId(std::move(stageId)),
          m_levelProgressDuration(levelProgressDuration),
          m_levelAdWatchedDuration(levelAdWatchedDuration) {}

    [[nodiscard]] int Level() const noexcept { return m_level; }
    [[nodiscard]] int Stage() const noexcept { return m_stage; }
    [[nodiscard]] ProgressState State() const noexcept { return m_state; }
    [[nodiscard]] int AttemptCount() const noexcept { return m_attemptCount; }
    [[nodiscard]] const std::string& StageId() const noexcept { return m_stageId; }
    // True for COMPLETE and FAIL, false for START and QUIT; a new state is false until it is added
    // here.
    [[nodiscard]] bool CarriesDurations() const noexcept {
        return m_state == ProgressState::COMPLETE || m_state == ProgressState::FAIL;
    }
    // Returns the stored number whatever the state, so a START event built with 500 still gives
    // 500 here.
    [[nodiscard]] std::int64_t LevelProgressDuration() const noexcept { return m_levelProgressDuration; }
    [[nodiscard]] std::int64_t LevelAdWatchedDuration() const noexcept { return m_levelAdWatchedDuration; }

private:
    int m_level;
    int m_stage;
    ProgressState m_state;
    int m_attemptCount;
    std::string m_stageId;
    std::int64_t m_levelProgressDuration;
    std::int64_t m_levelAdWatchedDuration;
};

}  // namespace ZRAnalytics::Analytics
