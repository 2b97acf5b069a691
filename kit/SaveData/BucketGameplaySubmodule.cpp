/*
 * Moves the legacy level and stage to the game-core bucket in two steps: the transfer copies the
 * values and the removal deletes their keys. The transfer has to run first, since it reads the
 * keys that the removal deletes.
 */
#include "kit/SaveData/BucketGameplaySubmodule.h"

#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/RegisteredBucket.h"
#include "sdk/core/SaveData/SaveDataManager.h"

BucketGameplaySubmodule* BucketGameplaySubmodule::s_bucket = nullptr;

BucketGameplaySubmodule* BucketGameplaySubmodule::GetBucket() { return ZRCore::SaveData::RegisteredBucket(s_bucket); }

void BucketGameplaySubmodule::TransferAnyKeysToAnotherBucket(ZRCore::SaveData::SaveDataManager& saveDataManager) {
    BucketBase::TransferAnyKeysToAnotherBucket(saveDataManager);
    using ZRCore::SaveData::BucketGameCore;
    auto* gameCore = saveDataManager.GetBucket<BucketGameCore>();
    if (!gameCore) return;
    // The default of -1 makes a missing key look like a stored -1, and both leave the game-core
    // value alone. A stored 0 is copied like any other level.
    if (const int level = GetInt(PROGRESS_MANAGER_LEVEL, -1); level != -1)
        gameCore->SetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, level);
    if (const int stage = GetInt(PROGRESS_MANAGER_STAGE, -1); stage != -1)
        gameCore->SetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, stage);
}

void BucketGameplaySubmodule::RemoveAnyOldKeys(ZRCore::SaveData::SaveDataManager& saveDataManager) {
    BucketBase::RemoveAnyOldKeys(saveDataManager);
    DeleteKey(PROGRESS_MANAGER_LEVEL);
    DeleteKey(PROGRESS_MANAGER_STAGE);
}
