/*
 * Reads the progress service and writes the level, stage and context into a schema. The service is
 * looked up afresh on each call, so no pointer to it is kept.
 */
#include "sdk/analytics/Events/AdStageStatus.h"

#include <string>

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;
using ProgressManagerAccess = ZRCore::Umbrella::GameCoreAccess::ProgressManagerAccess;

namespace {

// Null when either the game core or its progress manager is absent; callers must test it.
[[nodiscard]] const ProgressManagerAccess* Progress() {
    const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
    return gameCore ? gameCore->ProgressManager() : nullptr;
}

}  // namespace

void AdStageStatus::SetStageStatus(BaseSchema& schema) {
    SetLastActiveLevelAndStage(schema);
    SetStageContext(schema);
}

void AdStageStatus::SetStageContext(BaseSchema& schema) {
    const ProgressManagerAccess* progress = Progress();
    // The && is evaluated before the choice, so a null service selects "between" without being
    // called.
    schema.SetDictValue<P::GameStageContext>(std::string(progress && progress->IsStageActive() ? "during" : "between"));
}

void AdStageStatus::SetLastActiveLevelAndStage(BaseSchema& schema) {
    const ProgressManagerAccess* progress = Progress();
    schema.SetDictValue<P::GameLevelValue>(progress ? progress->GetLastActiveLevel() : 0);
    schema.SetDictValue<P::GameStageValue>(progress ? progress->GetLastActiveStage() : 0);
}

}  // namespace ZRAnalytics::Analytics
