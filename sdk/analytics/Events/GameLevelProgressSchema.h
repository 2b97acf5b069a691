#pragma once

#include <cstdint>
#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "game_level_progress": a stage started, completed, failed or was quit; the state travels as its
// name in lower case. Completions and failures also carry the stage's play and ad time (ms) and
// its average frame rate.
class GameLevelProgressSchema : public ClosedSchema {
public:
    enum class ProgressState : std::int32_t { START, COMPLETE, FAIL, QUIT };

    // The stage id is sent only when not empty.
    GameLevelProgressSchema(int level, int stage, ProgressState state, int attemptCount, const std::string& stageId,
                            std::int64_t levelProgressDuration, std::int64_t levelAdWatchedDuration);

    [[nodiscard]] static std::string StateName(ProgressState state);
};

}  // namespace ZRAnalytics::Analytics
