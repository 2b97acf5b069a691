#pragma once

#include <string>
#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

// Values of the gameplay kit's meta-game components, and the legacy progress keys it
// carries over to the game-core bucket after loading.
class BucketGameplaySubmodule final : public ZRCore::SaveData::BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_GAMEPLAYSUBMODULE";

    // Written by older versions only; -1 stands for absent.
    ZR_BUCKET_KEY(ZRCore::KeyInt, PROGRESS_MANAGER_LEVEL, "progress_manager_level", ProgressManagerLevel)
    // Written by older versions only; -1 stands for absent.
    ZR_BUCKET_KEY(ZRCore::KeyInt, PROGRESS_MANAGER_STAGE, "progress_manager_stage", ProgressManagerStage)
    // Sub-key: the score placement.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyInt, SCORE_MANAGER_BEST_SCORE, "best_score", ScoreManagerBestScore)
    ZR_BUCKET_KEY(ZRCore::KeyInt, EXP_MANAGER_CURRENT_XP, "current_xp", ExpManagerCurrentXp)
    ZR_BUCKET_KEY(ZRCore::KeyInt, EXP_MANAGER_CURRENT_LEVEL, "current_level", ExpManagerCurrentLevel)
    // Sub-key: the upgrade's name.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyInt, UPGRADE_MANAGER_UPGRADE, "upgrade_manager_upgrade", UpgradeManagerUpgrade)
    ZR_BUCKET_KEY(ZRCore::KeyInt, WHILE_AWAY_TIME_STAMP, "while_away_time_stamp", WhileAwayTimeStamp)
    // Sub-key: the upgrade type.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyBool, UPGRADE_PURCHASED, "upgrade_purchased", UpgradePurchased)
    // Stored as "..._cost", as stored files have it. Sub-key: the upgrade type.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyInt, UPGRADE_UNAFFORD_COUNT, "upgrade_unafford_cost", UpgradeUnaffordCount)
    // Stored as "..._cost", as stored files have it. Sub-key: the upgrade type.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyInt, UPGRADE_AFFORD_COUNT, "upgrade_afford_cost", UpgradeAffordCount)
    // Sub-key: the earnings type.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyInt, DOUBLE_BUTTON_IGNORE_COUNT, "double_button_ignore_count", DoubleButtonIgnoreCount)
    // Sub-key: the inventory id.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyList<std::string>, UNLOCKED_ITEMS, "unlocked_items", UnlockedItems)
    // Sub-key: the inventory id.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyList<std::string>, SKIPPED_ITEMS, "skipped_items", SkippedItems)
    // Stored as "equiped_items", as stored files have it. Sub-key: the inventory id.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyList<std::string>, EQUIPPED_ITEMS, "equiped_items", EquippedItems)
    // Sub-key: the inventory id.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyList<std::string>, SEEN_ITEMS, "seen_cosmetics", SeenItems)
    // Written by older versions only. Sub-key: the inventory id.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyString, CURRENT_COSMETIC_ITEM, "current_cosmetic", CurrentCosmeticItem)
    // Sub-key: the upgrade's name.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyFloat, UPGRADE_DECAY, "upgrade_decay", UpgradeDecay)
    // Written by older versions only.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyList<std::string>, OBJECT_CUSTOMISATION_ITEMS_UNLOCKED, "zrgameplay_object_customisation_unlocked_items", ObjectCustomisationItemsUnlocked)
    // Written by older versions only.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyList<std::string>, OBJECT_CUSTOMISATION_ITEMS_EQUIPPED, "zrgameplay_object_customisation_equipped_items", ObjectCustomisationItemsEquipped)
    // Sub-key: the category's client id.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyInt, OBJECT_CUSTOMISATION_RANDOM_UNLOCK_INDEX, "object_customisation_random_unlock_index", ObjectCustomisationRandomUnlockIndex)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketGameplaySubmodule* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

    // Carries the legacy level and stage into the game-core bucket; a stored -1 counts as absent.
    void TransferAnyKeysToAnotherBucket(ZRCore::SaveData::SaveDataManager& saveDataManager) override;
    // Deletes the two legacy keys, so the carry-over happens once.
    void RemoveAnyOldKeys(ZRCore::SaveData::SaveDataManager& saveDataManager) override;

private:
    static BucketGameplaySubmodule* s_bucket;
};
