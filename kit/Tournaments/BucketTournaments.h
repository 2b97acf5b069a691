#pragma once

#include <string>
#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

// The kit's simulated tournaments' state. Registered only by a game that runs tournaments
// (TournamentManagerBase::RegisterBucket); this game does not.
class BucketTournaments final : public ZRCore::SaveData::BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_TOURNAMENT";

    ZR_BUCKET_KEY(ZRCore::KeyInt, CURRENT_TOURNAMENT_INDEX, "CURRENT_TOURNAMENT_INDEX", CurrentTournamentIndex)
    ZR_BUCKET_KEY(ZRCore::KeyInt, HIGHEST_BEATEN_TOURNAMENT_INDEX, "HIGHEST_BEATEN_TOURNAMENT_INDEX", HighestBeatenTournamentIndex)
    // The tournament's client id.
    ZR_BUCKET_KEY(ZRCore::KeyString, CURRENT_TOURNAMENT_TITLE, "CURRENT_TOURNAMENT_TITLE", CurrentTournamentTitle)
    ZR_BUCKET_KEY(ZRCore::KeyInt, CURRENT_TOURNAMENT_ELIMINATION_AMOUNT, "CURRENT_TOURNAMENT_ELIMINATION_AMOUNT", CurrentTournamentEliminationAmount)
    ZR_BUCKET_KEY(ZRCore::KeyInt, CURRENT_TOURNAMENT_CURRENT_ROUND, "CURRENT_TOURNAMENT_CURRENT_ROUND", CurrentTournamentCurrentRound)
    ZR_BUCKET_KEY(ZRCore::KeyInt, CURRENT_TOURNAMENT_FINAL_ROUND, "CURRENT_TOURNAMENT_FINAL_ROUND", CurrentTournamentFinalRound)
    // A list of competitor records, read and written by the tournament base.
    static constexpr std::string_view CURRENT_TOURNAMENT_COMPETITORS = "CURRENT_TOURNAMENT_COMPETITORS";

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketTournaments* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketTournaments* s_bucket;
};
