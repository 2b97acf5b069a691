#pragma once
// The SDK's record of where the player stands: the current level and stage (0-based, in the
// game-core bucket), the level and stage current when the last stage started, how long the running
// level has been played and how long ads covered it, and the attempts per level id. Milestones go
// out on GameCoreEvents and as "game_level_progress" analytics events.
//
// Play time counts only while the application has focus: a focus loss saves the time played so
// far into the bucket, a focus gain restarts the clock. The bucket reaches the disk with the saves
// of the save data manager; a level whose process ended mid-stage keeps its saved time, and the
// next start adds to it.
//
// Times are epoch milliseconds of the device clock. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "sdk/analytics/Events/GameLevelProgressSchema.h"

namespace ZRCore::Stats {
class UseStatsManager;
}

namespace ZRGameCore::Progress {

class ProgressManager {
public:
    using ProgressState = ZRAnalytics::Analytics::GameLevelProgressSchema::ProgressState;

    // The keys an older progress manager kept the level and stage under, each in a bucket of the
    // same name.
    static constexpr std::string_view LEGACY_LEVEL_KEY = "progress_manager_level";
    static constexpr std::string_view LEGACY_STAGE_KEY = "progress_manager_stage";

    // Needs the facade's core part for the usage statistics and the older progress.
    ProgressManager();
    ProgressManager(const ProgressManager&) = delete;
    ProgressManager& operator=(const ProgressManager&) = delete;

    [[nodiscard]] int CurrentLevel() const;
    [[nodiscard]] int CurrentStage() const;
    [[nodiscard]] int LastActiveLevel() const;
    [[nodiscard]] int LastActiveStage() const;

    // A stage or level number below 0 stands for the current one; the numbers and the score reach
    // only the log and the analytics event. An absent or empty level id counts no attempts.
    void StartStage(int stageNumber, int levelNumber, const std::optional<std::string>& levelId);
    // Moves to the next stage, and to the next level once levelSize stages are done (never with a
    // levelSize of 0 or less). True when this completed the level.
    bool CompleteStage(int levelSize, int score, int stageNumber, const std::optional<std::string>& levelId);
    void FailStage(int score, int stageNumber, const std::optional<std::string>& levelId);
    // Only reported: the stage keeps running.
    void QuitStage(int score, int stageNumber, const std::optional<std::string>& levelId);
    void OverrideLevel(int level);
    void OverrideStage(int stage);
    void OverrideLastActiveLevel(int level);
    [[nodiscard]] bool IsStageActive() const noexcept { return m_stageStarted; }

    // Focus lost (true) or regained (false).
    void DoOnApplicationPause(bool pause);

private:
    void MigrateLegacyProgress();
    void HandleAdWatchedEvent(std::int64_t adWatchedDuration);
    void CalculateTotalLevelProgressAndAdWatchedDuration();
    void SendLevelProgressEvent(int level, int stage, ProgressState state, std::int64_t levelProgressDuration,
                                std::int64_t levelAdWatchedDuration, const std::optional<std::string>& levelId);
    [[nodiscard]] int GetLevelAttemptCount(const std::optional<std::string>& levelId, ProgressState state);
    [[nodiscard]] ZRCore::Stats::UseStatsManager* UseStats();

    std::int64_t m_levelStartTime = 0;
    std::int64_t m_levelDurationUntilPause = 0;
    std::int64_t m_levelProgressTime = 0;
    std::int64_t m_totalLevelAdWatchedDuration = 0;
    std::int64_t m_lastSavedLevelAdWatchedDuration = 0;
    std::int64_t m_lastSavedLevelProgressDuration = 0;
    std::int64_t m_totalLevelProgressDuration = 0;
    // The last finished ad's duration, not yet saved.
    std::int64_t m_adWatchedDurationPerLevel = 0;
    bool m_stageStarted = false;
    // A second focus loss would count the time since the stage clock started twice, and a focus
    // gain without a loss before it would drop the time played since then.
    bool m_paused = false;
    std::string m_currentLevelId;
    ZRCore::Stats::UseStatsManager* m_useStatsManager = nullptr;
    ZRCore::Subscription m_adWatched;
};

}  // namespace ZRGameCore::Progress
