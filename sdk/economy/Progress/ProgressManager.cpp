/*
 * Keeps the player's level and stage in BucketGameCore, times the running stage, and reports
 * starts, completions, fails and quits to analytics. StartStage sets the clock, focus changes move
 * played time into the bucket or restart the clock, and CompleteStage and FailStage add the pieces
 * up before reporting. The bucket's last-stage-completed flag links one stage to the next: it
 * tells StartStage whether the saved time is finished with or carries on. Reports pass through
 * SendLevelProgressEvent, which also counts attempts per level id. StartStage must come before the
 * calls that end a stage, since they subtract the start time it sets.
 */
#include "sdk/economy/Progress/ProgressManager.h"

#include <memory>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/Format.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace ZRGameCore::Progress {

namespace {

using Events::GameCoreEvents;
using ZRCore::Format;
using ZRCore::SaveData::BucketGameCore;

void Log(std::string_view text) { ZRCore::Debugging::Debugger::Log(text, SharedSystems::GAME_CORE); }

std::int64_t Now() { return ZRCore::Utils::TimeUtils::GetEpochTimeMills(); }

// The older progress manager's value, 0 when no bucket of that name is registered.
int LegacyValue(std::string_view key) {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    const ZRCore::SaveData::BucketBase* bucket = core ? core->GetBucketForKey(std::string(key)) : nullptr;
    return bucket ? bucket->GetInt(key, 0) : 0;
}

// Used for log text only. The switch has no default label, so a compiler can warn when a new state
// is not handled; a value outside the listed cases would print as FAIL.
std::string_view StateName(ProgressManager::ProgressState state) {
    switch (state) {
        case ProgressManager::ProgressState::START:
            return "START";
        case ProgressManager::ProgressState::COMPLETE:
            return "COMPLETE";
        case ProgressManager::ProgressState::QUIT:
            return "QUIT";
        case ProgressManager::ProgressState::FAIL:
            break;
    }
    return "FAIL";
}

// Only a negative number means "use the saved one", because 0 is a real first stage or level:
// OrSaved(-1, 4) gives 4, OrSaved(0, 4) gives 0.
int OrSaved(int number, int saved) { return number < 0 ? saved : number; }

}  // namespace

ProgressManager::ProgressManager() {
    // The core part may still be absent here; UseStats then leaves the member null and asks again
    // on its next call.
    m_useStatsManager = UseStats();
    MigrateLegacyProgress();
    // The handler captures this, so the object has to stay at one address while subscribed. The
    // deleted copy operations in the header ensure that, as they also suppress moving.
    m_adWatched = ZRCore::Stats::UseStatsManager::OnAdDisplayedDurationEvent().Subscribe(
        [this](std::int64_t duration) { HandleAdWatchedEvent(duration); });
}

// With nothing saved, the four getters answer 0, the first level or stage.
int ProgressManager::CurrentLevel() const { return BucketGameCore::GetProgressManagerLevelIndex(0); }
int ProgressManager::CurrentStage() const { return BucketGameCore::GetProgressManagerStageIndex(0); }
int ProgressManager::LastActiveLevel() const { return BucketGameCore::GetLastActiveProgressManagerLevelIndex(0); }
int ProgressManager::LastActiveStage() const { return BucketGameCore::GetLastActiveProgressManagerStageIndex(0); }

// Values are only ever raised.
void ProgressManager::MigrateLegacyProgress() {
    const int legacyLevel = LegacyValue(LEGACY_LEVEL_KEY);
    const int legacyStage = LegacyValue(LEGACY_STAGE_KEY);
    // The level goes first because the stage check compares against the level as it stands after
    // this line. With level 3, stage 1 saved and legacy level 5, stage 2, the level becomes 5 and
    // then the stage 2. With level 7 saved, neither changes, since the legacy stage belongs to
    // another level.
    if (CurrentLevel() < legacyLevel) OverrideLevel(legacyLevel);
    if (CurrentStage() < legacyStage && CurrentLevel() == legacyLevel) OverrideStage(legacyStage);
}

void ProgressManager::StartStage(int stageNumber, int levelNumber, const std::optional<std::string>& levelId) {
    // Saved time is dropped only if the previous stage was ended by CompleteStage or FailStage.
    // Otherwise it belongs to a stage that was cut short, and the new start builds on it.
    if (BucketGameCore::GetLastStageCompleted(false)) {
        BucketGameCore::SetCurrentLevelDuration(0);
        BucketGameCore::SetCurrentLevelAdWatchedDuration(0);
        BucketGameCore::SetLastStageCompleted(false);
    }
    const int stage = OrSaved(stageNumber, CurrentStage());
    const int level = OrSaved(levelNumber, CurrentLevel());
    // The in-memory timing restarts with the stage; an ad duration not yet saved is discarded too.
    // Clearing m_paused lets the next focus loss be counted.
    m_levelDurationUntilPause = 0;
    m_levelProgressTime = 0;
    m_totalLevelProgressDuration = 0;
    m_adWatchedDurationPerLevel = 0;
    m_stageStarted = true;
    m_paused = false;
    m_lastSavedLevelProgressDuration = BucketGameCore::GetCurrentLevelDuration(0);
    m_lastSavedLevelAdWatchedDuration = BucketGameCore::GetCurrentLevelAdWatchedDuration(0);
    m_levelStartTime = Now();
    // The last active position is taken from the saved indices, not from the arguments, which
    // serve the log and the event only.
    BucketGameCore::SetLastActiveProgressManagerStageIndex(CurrentStage());
    BucketGameCore::SetLastActiveProgressManagerLevelIndex(CurrentLevel());
    Log(Format("StartStage() level: {0}, stage {1}, ", level, stage) + Format("level start time {0}", m_levelStartTime));
    // Durations are 0 at a start. The START state is also what raises the attempt count for this
    // level id.
    SendLevelProgressEvent(level, stage, ProgressState::START, 0, 0, levelId);
    GameCoreEvents::SendGameStageStartedEvent();
}

bool ProgressManager::CompleteStage(int levelSize, int score, int stageNumber,
                                    const std::optional<std::string>& levelId) {
    // Level and stage are captured before the indices move, so the event at the end names the
    // stage just finished and not the next one.
    const int level = CurrentLevel();
    const int stage = OrSaved(stageNumber, CurrentStage());
    // From here focus changes are ignored, so no time is saved between stages.
    m_stageStarted = false;
    Log(Format("CompleteStage() completed level: {0}, completed stage {1}, level size: {2}, ", level, CurrentStage(),
               levelSize) +
        Format("score: {0}", score));
    // Must run while m_levelStartTime and m_paused still describe this stage; the totals it leaves
    // in the members are what the analytics event carries.
    CalculateTotalLevelProgressAndAdWatchedDuration();
    OverrideStage(CurrentStage() + 1);
    // Sent after the stage index has moved but before the level rolls over. A listener run within
    // this call after the last stage would read a stage equal to levelSize.
    GameCoreEvents::SendGameStageCompletedEvent();
    bool levelCompleted = false;
    // With levelSize 3, finishing stage 2 moves the index to 3, so the stage returns to 0 and the
    // level goes up by one. A levelSize of 0 or less skips this and the stage index keeps growing.
    if (levelSize > 0 && CurrentStage() >= levelSize) {
        Log("CompleteStage() All level stages are completed");
        OverrideStage(0);
        OverrideLevel(CurrentLevel() + 1);
        GameCoreEvents::SendLevelCompletedEvent();
        levelCompleted = true;
    }
    SendLevelProgressEvent(level, stage, ProgressState::COMPLETE, m_totalLevelProgressDuration,
                           m_totalLevelAdWatchedDuration, levelId);
    return levelCompleted;
}

// Ends the timing as a completion does, but leaves the level and stage indices alone, so the same
// stage is current for the next try.
void ProgressManager::FailStage(int score, int stageNumber, const std::optional<std::string>& levelId) {
    const int stage = OrSaved(stageNumber, CurrentStage());
    m_stageStarted = false;
    Log(Format("FailStage() level: {0}, stage {1}, score: {2}", CurrentLevel(), stage, score));
    CalculateTotalLevelProgressAndAdWatchedDuration();
    GameCoreEvents::SendGameStageFailedEvent();
    SendLevelProgressEvent(CurrentLevel(), stage, ProgressState::FAIL, m_totalLevelProgressDuration,
                           m_totalLevelAdWatchedDuration, levelId);
}

// Leaves m_stageStarted, the clock and the saved time untouched, so a later CompleteStage or
// FailStage still measures the whole stage.
void ProgressManager::QuitStage(int score, int stageNumber, const std::optional<std::string>& levelId) {
    const int stage = OrSaved(stageNumber, CurrentStage());
    Log(Format("QuitStage() level: {0}, stage {1}, score: {2}", CurrentLevel(), stage, score));
    SendLevelProgressEvent(CurrentLevel(), stage, ProgressState::QUIT, m_totalLevelProgressDuration,
                           m_totalLevelAdWatchedDuration, levelId);
}

// The three overrides write the value without a range check and log what the bucket then returns.
// Changing the level does not reset the stage; CompleteStage does that itself.
void ProgressManager::OverrideLevel(int level) {
    BucketGameCore::SetProgressManagerLevelIndex(level);
    Log(Format("OverrideLevel() newLevel: {0}", CurrentLevel()));
}

void ProgressManager::OverrideStage(int stage) {
    BucketGameCore::SetProgressManagerStageIndex(stage);
    Log(Format("OverrideStage() newStage: {0}", CurrentStage()));
}

void ProgressManager::OverrideLastActiveLevel(int level) {
    BucketGameCore::SetLastActiveProgressManagerLevelIndex(level);
    Log(Format("OverrideLastActiveLevel() level: {0}", LastActiveLevel()));
}

void ProgressManager::DoOnApplicationPause(bool pause) {
    // Repeated notices and those outside a stage are dropped, so each stretch of play is added
    // once.
    if (!m_stageStarted || pause == m_paused) return;
    m_paused = pause;
    if (!pause) {
        // Time before the pause is already in the bucket, so the clock starts afresh and the time
        // away is not counted.
        m_levelStartTime = Now();
        Log(Format("Level Resume Time after pause :{0}", m_levelStartTime));
        return;
    }
    const std::int64_t pauseTimeStamp = Now();
    m_levelDurationUntilPause = pauseTimeStamp - m_levelStartTime;
    Log(Format("SaveLevelProgressOnPause() pauseTimeStamp : {0}, ", pauseTimeStamp) +
        Format("levelDurationUntilPause: {0}", m_levelDurationUntilPause));
    // Adds to what earlier pauses saved. A stage started at 10000 and paused at 25000 saves 15000;
    // resumed at 60000 and paused again at 70000, it saves 25000.
    const std::int64_t savedDuration = BucketGameCore::GetCurrentLevelDuration(0) + m_levelDurationUntilPause;
    const std::int64_t savedAdDuration = BucketGameCore::GetCurrentLevelAdWatchedDuration(0) + m_adWatchedDurationPerLevel;
    BucketGameCore::SetCurrentLevelDuration(savedDuration);
    BucketGameCore::SetCurrentLevelAdWatchedDuration(savedAdDuration);
    // The ad time is now in the bucket; left here, it would be added a second time at the next
    // pause or at the stage's end.
    m_adWatchedDurationPerLevel = 0;
    Log(Format("lastSavedLevelProgressDuration: {0} , lastSavedLevelAdWatchedDuration: {1}", savedDuration,
               savedAdDuration));
}

void ProgressManager::HandleAdWatchedEvent(std::int64_t adWatchedDuration) {
    // Held in memory until a pause or the end of the stage adds it to the saved ad time.
    m_adWatchedDurationPerLevel = adWatchedDuration;
    Log(Format("Current level ad watched duration : {0}", adWatchedDuration));
}

void ProgressManager::CalculateTotalLevelProgressAndAdWatchedDuration() {
    m_levelProgressTime = Now();
    const std::int64_t savedDuration = BucketGameCore::GetCurrentLevelDuration(0);
    // Saved ad time plus the part no pause has saved yet. The sum stays in the member and is not
    // written back to the bucket.
    m_totalLevelAdWatchedDuration = BucketGameCore::GetCurrentLevelAdWatchedDuration(0) + m_adWatchedDurationPerLevel;
    // While paused the time since the last start is already in the saved duration.
    const std::int64_t sinceStart = m_paused ? 0 : m_levelProgressTime - m_levelStartTime;
    // Ad time is part of the total. With 10000 since the last start, 15000 saved and 5000 of ads,
    // the result is 30000.
    m_totalLevelProgressDuration = sinceStart + savedDuration + m_totalLevelAdWatchedDuration;
    // Makes the next StartStage clear the saved durations. It is set for a failed stage as well,
    // so a retry is timed from zero.
    BucketGameCore::SetLastStageCompleted(true);
    Log(Format("CalculateTotalLevelProgressAndAdWatchedDuration() Level progress Time : {0}, ", m_levelProgressTime) +
        Format("level start time: {0}, saved level duration: {1}, ad watched duration: {2}, total: {3}",
               m_levelStartTime, savedDuration, m_totalLevelAdWatchedDuration, m_totalLevelProgressDuration));
}

void ProgressManager::SendLevelProgressEvent(int level, int stage, ProgressState state,
                                             std::int64_t levelProgressDuration, std::int64_t levelAdWatchedDuration,
                                             const std::optional<std::string>& levelId) {
    const std::string id = levelId.value_or(std::string());
    engine::Debug::Log(Format("[USERSTATS] SendLevelProgressEvent   level: {0} , stage: {1} state: {2} levelId: {3}",
                              level, stage, StateName(state), id));
    // Comes before the analytics check because a START records the new attempt, which has to
    // happen even when there is no analytics part to report to.
    const int attempt = GetLevelAttemptCount(levelId, state);
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (analytics == nullptr) return;
    analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::GameLevelProgressSchema>(
        level, stage, state, attempt, id, levelProgressDuration, levelAdWatchedDuration));
}

// A START raises the stored attempt count and returns the new one; the other states only read it.
// Without usage statistics or a level id the answer is 0 and nothing is recorded.
int ProgressManager::GetLevelAttemptCount(const std::optional<std::string>& levelId, ProgressState state) {
    ZRCore::Stats::UseStatsManager* useStats = UseStats();
    if (useStats == nullptr) return 0;
    const std::string current = useStats->LevelClientId();
    Log(Format("[USERSTATS] [PROGRESS] GetLevelAttemptCount() levelId: {0}, state: {1}, current level id: {2}",
               levelId.value_or(std::string()), StateName(state), current));
    if (!levelId || levelId->empty()) {
        Log("[USERSTATS] [PROGRESS] Provided level id is empty. Skipping progress. ");
        return 0;
    }
    // Whichever way the comparison goes, m_currentLevelId ends up equal to *levelId; the branch
    // exists to log the change of level.
    m_currentLevelId = current;
    if (*levelId != m_currentLevelId) {
        Log(Format("[USERSTATS] [PROGRESS] GetLevelAttemptCount() New Level Has been started. levelAttempt: 0, level "
                   "id: {0}, previous level id: {1}, stored attempts: {2}",
                   *levelId, m_currentLevelId, BucketGameCore::GetLevelAttemptCount(*levelId, -1)));
        m_currentLevelId = *levelId;
    }
    // The default of -1 makes the first START of a level attempt 0 and the second attempt 1. For
    // other states, -1 comes back when no attempt is stored.
    int attempt = BucketGameCore::GetLevelAttemptCount(m_currentLevelId, -1);
    if (state == ProgressState::START) {
        ++attempt;
        useStats->SaveGameSessionValues(m_currentLevelId, attempt);
        Log(Format("[USERSTATS] [PROGRESS] Recorded new attempt. levelAttempt: {0}", attempt));
        return attempt;
    }
    Log(Format("[USERSTATS] [PROGRESS] GetLevelAttemptCount() The level has not started. Skipping level attempt count "
               "check. levelAttempt: {0}",
               attempt));
    return attempt;
}

ZRCore::Stats::UseStatsManager* ProgressManager::UseStats() {
    // Only a found manager is kept, so a null result is looked up again on each call. The pointer
    // is not owned and must stay valid as long as this object uses it.
    if (m_useStatsManager == nullptr) {
        if (const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core()) m_useStatsManager = core->GetUseStats();
    }
    return m_useStatsManager;
}

}  // namespace ZRGameCore::Progress
