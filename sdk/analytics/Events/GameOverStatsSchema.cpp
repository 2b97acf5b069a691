/*
 * Starts the event that gathers one stage's results; the longer constructor delegates to the
 * default one, so the event name is set in a single place.
 */
#include "sdk/analytics/Events/GameOverStatsSchema.h"

#include <array>
#include <string_view>
#include <typeinfo>

#include "platform/engine/TypeName.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

GameOverStatsSchema::GameOverStatsSchema() { m_eventName = "game_over_stats"; }

GameOverStatsSchema::GameOverStatsSchema(const std::string& levelId, int levelNumber, const std::string& stageId,
                                         int stageNumber)
    : GameOverStatsSchema() {
    SetWhenNotEmpty<P::GameLevelID>(levelId);
    SetWhenNotEmpty<P::GameStageID>(stageId);
    SetDictValue<P::GameLevelValue>(levelNumber);
    SetDictValue<P::GameStageValue>(stageNumber);
}

// The key depends on the class alone, not on level or stage, so events of different stages get the
// same key.
std::string GameOverStatsSchema::GetUniqueKeyForJoin() const {
    return engine::FullTypeName(typeid(GameOverStatsSchema));
}

void GameOverStatsSchema::SetGameStageOutcome(CompletedStatus status) {
    static constexpr std::array<std::string_view, 4> NAMES{"success", "failed", "retry", "skipped"};
    const auto index = static_cast<std::size_t>(status);
    // RETRY is 2 and gives "retry", so NAMES must keep the enum's order. A value outside it sets
    // nothing.
    if (index < NAMES.size()) SetDictValue<P::GameStageOutcome>(NAMES[index]);
}

}  // namespace ZRAnalytics::Analytics
