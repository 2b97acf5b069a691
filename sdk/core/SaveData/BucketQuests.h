#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// Quest progress flags and counters, for games that register it.
class BucketQuests final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_QUESTS";

    ZR_BUCKET_KEY(KeyBool, QUEST_COMPLETE, "questComplete", QuestComplete)
    ZR_BUCKET_KEY(KeyBool, QUEST_ACTIVE, "questActive", QuestActive)
    ZR_BUCKET_KEY(KeyBool, SUBQUEST_COMPLETE, "subQuestComplete", SubquestComplete)
    ZR_BUCKET_KEY(KeyInt, SUBQUEST_STEP, "subQuestStep", SubquestStep)
    ZR_BUCKET_KEY(KeyInt, OBJECTIVE_ACCUMULATION, "objectiveAccumulation", ObjectiveAccumulation)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketQuests* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketQuests* s_bucketquests;
};

}  // namespace ZRCore::SaveData
