/*
 * Declares a save bucket of typed values, each bound to a fixed stored key through a key marker.
 * Callers reach the one instance through GetBucket and must allow for null before registration.
 * The bucket reports itself as not stored in the cloud.
 */
#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// The usage statistics: installs, boots, sessions, plays, ads and revenue.
class BucketUseStats final : public BucketBase {
public:
    // SaveDataManager files the bucket under this text and throws when another bucket already has
    // it.
    static constexpr std::string_view BUCKET_KEY = "BUCKET_USE_STATS";

    // The marker fixes the value type. KeyInt is 32 bits and ends at 2147483647, so the epoch
    // milliseconds below, around 1.7 million million, need KeyLong's 64 bits.
    ZR_BUCKET_KEY(KeyInt, BOOT_COUNT, "stats_boot_count", BootCount)
    ZR_BUCKET_KEY(KeyInt, BOOT_COUNT_THIS_VERSION, "stats_boot_count_this_version", BootCountThisVersion)
    ZR_BUCKET_KEY(KeyInt, SESSION_COUNT, "stats_session_count", SessionCount)
    ZR_BUCKET_KEY(KeyInt, SESSION_COUNT_THIS_VERSION, "stats_session_count_this_version", SessionCountThisVersion)
    ZR_BUCKET_KEY(KeyString, INSTALL_ID, "install_id", InstallId)
    // Epoch milliseconds.
    ZR_BUCKET_KEY(KeyLong, INSTALL_TIME, "stats_install_time", InstallTime)
    // Epoch milliseconds.
    ZR_BUCKET_KEY(KeyLong, SESSION_FINISHED_TIME_STAMP, "stats_session_finished_time_stamp", SessionFinishedTimeStamp)
    // Milliseconds.
    ZR_BUCKET_KEY(KeyLong, ACCUMULATIVE_SESSION_TIME, "accumulative_session_time", AccumulativeSessionTime)
    ZR_BUCKET_KEY(KeyInt, TOTAL_NUMBER_OF_PLAYS, "total_number_of_plays", TotalNumberOfPlays)
    ZR_BUCKET_KEY(KeyString, CURRENT_INSTALL_VERSION, "current_install_version", CurrentInstallVersion)
    ZR_BUCKET_KEY(KeyString, ORIGINAL_INSTALL_VERSION, "original_install_version", OriginalInstallVersion)
    ZR_BUCKET_KEY(KeyInt, INTERSTITIALS_WATCHED, "interstitials_watched", InterstitialsWatched)
    ZR_BUCKET_KEY(KeyInt, REWARDS_WATCHED, "rewards_watched", RewardsWatched)
    // Seconds. The stored key says "adexclusion", as installed games have it.
    ZR_BUCKET_KEY(KeyLong, ADEXCLUSIVE_SESSION_TIME, "adexclusion_session_time", AdexclusiveSessionTime)
    // USD.
    ZR_BUCKET_KEY(KeyFloat, AD_REVENUE, "ad_revenue", AdRevenue)
    // USD.
    ZR_BUCKET_KEY(KeyFloat, COMBINED_REVENUE, "combined_revenue", CombinedRevenue)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketUseStats* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    // Not owned: the manager owns the bucket. Its destructor has this set back to null, so a later
    // GetBucket looks the bucket up again.
    static BucketUseStats* s_bucketusestats;
};

}  // namespace ZRCore::SaveData
