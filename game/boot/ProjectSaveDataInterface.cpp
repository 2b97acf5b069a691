#include "game/boot/ProjectSaveDataInterface.h"

#include "sdk/core/SaveData/PushNotificationsBucket.h"

void ProjectSaveDataInterface::RegisterProjectBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) {
    saveDataManager.RegisterBucket<ZRCore::SaveData::PushNotificationsBucket>();
    // gap: the game's buckets, in this order, as they come: BucketObjectCustomisation, BucketPrizeBox,
    // BucketGameplaySubmodule, BucketGameplay, BucketLeaderboard, LegacyObjectCustomisation's
    // BucketObjectCustomisation.
}
