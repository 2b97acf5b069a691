#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

#include "sdk/analytics/OpenSchema.h"

namespace ZRAnalytics::Analytics {

// "game_over_stats": an open event that collects the statistics of one finished stage until it is
// closed. All of them join under the class's name.
class GameOverStatsSchema : public OpenSchema {
    template <typename T, typename... Stats>
    static constexpr bool IS_ONE_OF = (std::same_as<T, Stats> || ...);

public:
    enum class CompletedStatus : std::int32_t { SUCCESS, FAILED, RETRY, SKIPPED };

    // The statistics that Set stores, each as given.
    template <typename TParam>
    static constexpr bool IS_STAT = [] {
        namespace P = AnalyticParameterTypes;
        return IS_ONE_OF<TParam, P::GameStageItem, P::GameLevelContext, P::GameStageContext, P::GameStageEnvObjectID,
                         P::GameStageEnvObjectType, P::GameStagePlayerObjectID, P::GameStagePlayerObjectType,
                         P::GameStagePlayerObjectHealth, P::GameStageEnvObjectDamage, P::GameStageEnvObjectHealth,
                         P::GameStageRewardUsed, P::GameStageDuration, P::GameStageProgression, P::GameStageRewardID,
                         P::GameStageRewardType, P::GameStageCount, P::GameStageScore, P::GameStageDistance,
                         P::GameStagePlayerObjectCount, P::GameLevelType, P::GameStageEnvObjectCount,
                         P::GameStagePosition, P::GameStageType>;
    }();

    GameOverStatsSchema();
    // The ids are sent only when not empty.
    GameOverStatsSchema(const std::string& levelId, int levelNumber, const std::string& stageId, int stageNumber);

    [[nodiscard]] std::string GetUniqueKeyForJoin() const override;

    // The outcome travels as the status's name in lower case.
    void SetGameStageOutcome(CompletedStatus status);
    template <typename TParam>
    requires IS_STAT<TParam>
    void Set(typename TParam::Value value) { SetDictValue<TParam>(std::move(value)); }

    [[nodiscard]] std::int32_t GameStageEnvObjectDamage() const {
        return GetDictValue<AnalyticParameterTypes::GameStageEnvObjectDamage, std::int32_t>();
    }
    [[nodiscard]] std::int32_t GameStageEnvObjectHealth() const {
        return GetDictValue<AnalyticParameterTypes::GameStageEnvObjectHealth, std::int32_t>();
    }
};

}  // namespace ZRAnalytics::Analytics
