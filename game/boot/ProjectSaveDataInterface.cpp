/*
 * Adds the game's save buckets to the SDK's manager, one type at a time, when the save-data
 * interface is asked for them. A new bucket's place in the list matters.
 */
#include "game/boot/ProjectSaveDataInterface.h"

#include "game/cosmetics/BucketObjectCustomisation.h"
#include "game/save/BucketGameplay.h"
#include "game/save/BucketLeaderboard.h"
#include "kit/ObjectCustomisation/BucketObjectCustomisation.h"
#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "sdk/core/SaveData/PushNotificationsBucket.h"

// The order is the order of the key moves and old-key removals after loading.
void ProjectSaveDataInterface::RegisterProjectBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) {
    saveDataManager.RegisterBucket<ZRCore::SaveData::PushNotificationsBucket>();
    saveDataManager.RegisterBucket<BucketObjectCustomisation>();
    saveDataManager.RegisterBucket<BucketPrizeBox>();
    saveDataManager.RegisterBucket<BucketGameplaySubmodule>();
    saveDataManager.RegisterBucket<BucketGameplay>();
    saveDataManager.RegisterBucket<BucketLeaderboard>();
    // Shares its class name with the second bucket above, but the namespace makes it a separate
    // type; being last, its key moves run after the others'.
    saveDataManager.RegisterBucket<LegacyObjectCustomisation::BucketObjectCustomisation>();
}
