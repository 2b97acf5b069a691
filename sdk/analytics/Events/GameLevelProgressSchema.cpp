/*
 * Turns one change of a stage's state into an event whose content depends on that state. The
 * constructor first stores what each state has in common, then returns early unless the stage was
 * completed or failed. Only past that point are the durations stored and the frame rate read from
 * the facade's usage statistics.
 */
#include "sdk/analytics/Events/GameLevelProgressSchema.h"

#include <array>
#include <string_view>

#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

// The enum's value is the index, so NAMES must keep the order of ProgressState: QUIT is 3 and
// gives "quit". A number outside the enum is sent as text, 7 as "7".
std::string GameLevelProgressSchema::StateName(ProgressState state) {
    static constexpr std::array<std::string_view, 4> NAMES{"start", "complete", "fail", "quit"};
    const auto index = static_cast<std::size_t>(state);
    return index < NAMES.size() ? std::string(NAMES[index]) : std::to_string(static_cast<int>(state));
}

GameLevelProgressSchema::GameLevelProgressSchema(int level, int stage, ProgressState state, int attemptCount,
                                                 const std::string& stageId, std::int64_t levelProgressDuration,
                                                 std::int64_t levelAdWatchedDuration) {
    m_eventName = "game_level_progress";
    SetDictValue<P::GameLevelValue>(level);
    SetDictValue<P::GameStageValue>(stage);
    SetDictValue<P::GameStageContext>(StateName(state));
    SetDictValue<P::GameStageCount>(attemptCount);
    SetWhenNotEmpty<P::GameStageID>(stageId);
    // START and QUIT end here, so durations passed with them are ignored.
    if (state != ProgressState::COMPLETE && state != ProgressState::FAIL) return;
    SetDictValue<P::AppPlayTime>(levelProgressDuration);
    SetDictValue<P::AppAdTime>(levelAdWatchedDuration);
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    if (const ZRCore::Stats::UseStatsManager* useStats = core ? core->GetUseStats() : nullptr)
        SetDictValue<P::AppFrameRate>(useStats->GetAverageFPSPerStage());
}

}  // namespace ZRAnalytics::Analytics
