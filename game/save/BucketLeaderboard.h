#pragma once

#include <string>
#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

// The player's leaderboard score and name.
class BucketLeaderboard final : public ZRCore::SaveData::BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_LEADERBOARD";

    ZR_BUCKET_KEY(ZRCore::KeyInt, PLAYER_SCORE, "PLAYER_SCORE", PlayerScore)
    ZR_BUCKET_KEY(ZRCore::KeyString, PLAYER_NAME, "PLAYER_NAME", PlayerName)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketLeaderboard* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketLeaderboard* s_bucket;
};
