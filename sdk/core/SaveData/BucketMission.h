#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// A quest index, for games that register it.
class BucketMission final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_MISSION";

    ZR_BUCKET_KEY(KeyInt, CURRENT_QUEST_INDEX, "current_quest_index", CurrentQuestIndex)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketMission* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketMission* s_bucketmission;
};

}  // namespace ZRCore::SaveData
