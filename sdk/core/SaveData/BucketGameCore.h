/*
 * Declares the bucket of game progress, balances and survey counters as a set of typed keys. The
 * key macros generate static accessors, which call GetBucket on each use and pass BUCKET_KEY along
 * for the error message, so callers never hold the bucket themselves.
 */
#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// Level and stage progress, the local bank's balances, level attempts and the player survey.
class BucketGameCore final : public BucketBase {
public:
    // The macros below refer to this constant by name. Its text is also the key the bucket is
    // stored under, so a changed text no longer finds existing saves.
    static constexpr std::string_view BUCKET_KEY = "BUCKET_GAME_CORE";

    // ProgressManagerLevelIndex() answers 0 for a missing value as well as for a stored 0;
    // GetProgressManagerLevelIndex(-1) tells the two apart.
    ZR_BUCKET_KEY(KeyInt, PROGRESS_MANAGER_LEVEL_INDEX, "progress_manager_level_index", ProgressManagerLevelIndex)
    ZR_BUCKET_KEY(KeyInt, PROGRESS_MANAGER_STAGE_INDEX, "progress_manager_stage_index", ProgressManagerStageIndex)
    // Milliseconds.
    ZR_BUCKET_KEY(KeyLong, CURRENT_LEVEL_DURATION, "current_level_duration", CurrentLevelDuration)
    // Milliseconds.
    ZR_BUCKET_KEY(KeyLong, CURRENT_LEVEL_AD_WATCHED_DURATION, "current_level_ad_watched_duration",
                  CurrentLevelAdWatchedDuration)
    ZR_BUCKET_KEY(KeyBool, LAST_STAGE_COMPLETED, "last_stage_completed", LastStageCompleted)
    // Sub-key: the currency id.
    ZR_BUCKET_SUBKEY(SubkeyLong, SIMPLE_BANK_MONEY_CORE, "simple_bank_money_core", SimpleBankMoneyCore)
    ZR_BUCKET_KEY(KeyInt, LAST_ACTIVE_PROGRESS_MANAGER_LEVEL_INDEX, "last_active_progress_manager_level_index",
                  LastActiveProgressManagerLevelIndex)
    ZR_BUCKET_KEY(KeyInt, LAST_ACTIVE_PROGRESS_MANAGER_STAGE_INDEX, "last_active_progress_manager_stage_index",
                  LastActiveProgressManagerStageIndex)
    // Sub-key: the level client id.
    ZR_BUCKET_SUBKEY(SubkeyInt, LEVEL_ATTEMPT_COUNT, "LEVEL_ATTEMPT_COUNT", LevelAttemptCount)
    // The stored key is "CURRENT_CLIENT_ID".
    ZR_BUCKET_KEY(KeyString, LEVEL_CLIENT_ID, "CURRENT_CLIENT_ID", LevelClientId)
    ZR_BUCKET_KEY(KeyInt, SURVEY_TIMES_SHOWN, "SURVEY_TIMES_SHOWN", SurveyTimesShown)
    ZR_BUCKET_KEY(KeyInt, SURVEY_GAME_POPUP_TIMES_SHOWN, "SURVEY_GAME_POPUP_TIMES_SHOWN", SurveyGamePopupTimesShown)
    ZR_BUCKET_KEY(KeyInt, SURVEY_BOOT_COUNT_LAST_SHOWN, "SURVEY_BOOT_COUNT_LAST_SHOWN", SurveyBootCountLastShown)
    ZR_BUCKET_KEY(KeyInt, SURVEY_TIMES_CLOSED, "SURVEY_TIMES_CLOSED", SurveyTimesClosed)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketGameCore* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    // Differs from buckets such as BucketCore and BucketDevice, which answer false and stay out of
    // the cloud.
    [[nodiscard]] bool IsStoredInCloud() const override { return true; }

private:
    // Null at start; the accessors reach it only through GetBucket.
    static BucketGameCore* s_bucketgamecore;
};

}  // namespace ZRCore::SaveData
