/*
 * Records the score and threshold of an interstitial decision, then adds the level and stage read
 * from the progress service at construction.
 */
#include "sdk/analytics/Events/AdInterstitialOpportunitySchema.h"

#include <cmath>

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

AdInterstitialOpportunitySchema::AdInterstitialOpportunitySchema(const std::optional<std::string>& location,
                                                                 double playerAdScore, double threshold)
    : AdSchema("ad_interstitial_opportunity") {
    if (location) SetDictValue<P::AppAdLocation>(*location);
    // 0.12345 becomes 123.45, rounds to 123 and is sent as 0.123. The threshold below is not
    // rounded.
    SetDictValue<P::AppAdPlayerScore>(std::round(playerAdScore * 1000.0) / 1000.0);
    SetDictValue<P::AppAdThresholdValue>(threshold);
    const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
    // Either service may be absent; level and stage are then sent as 0.
    const auto* progress = gameCore ? gameCore->ProgressManager() : nullptr;
    SetDictValue<P::GameLevelValue>(progress ? progress->GetCurrentLevel() : 0);
    SetDictValue<P::GameStageValue>(progress ? progress->GetCurrentStage() : 0);
}

}  // namespace ZRAnalytics::Analytics
