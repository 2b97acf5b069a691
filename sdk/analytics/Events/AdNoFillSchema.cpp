/*
 * Describes an unfilled ad request: the non-empty texts given by the caller, followed by the stage
 * context and last active level and stage from AdStageStatus.
 */
#include "sdk/analytics/Events/AdNoFillSchema.h"

#include "sdk/analytics/Events/AdSchemaValues.h"
#include "sdk/analytics/Events/AdStageStatus.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

using AdSchemaValues::SetWhenNotEmpty;

AdNoFillSchema::AdNoFillSchema(const std::optional<std::string>& adUnitFormat,
                               const std::optional<std::string>& systemCause,
                               const std::optional<std::string>& mediatorCause,
                               const std::optional<std::string>& location) {
    m_eventName = "no_fill";
    SetWhenNotEmpty<P::AppAdUnitFormat>(*this, adUnitFormat);
    SetWhenNotEmpty<P::AppAdRejectionCauseSystem>(*this, systemCause);
    SetWhenNotEmpty<P::AppAdRejectionCauseMediator>(*this, mediatorCause);
    SetWhenNotEmpty<P::AppAdLocation>(*this, location);
    // These two calls together set the same three parameters as SetStageStatus, with the context
    // first.
    AdStageStatus::SetStageContext(*this);
    AdStageStatus::SetLastActiveLevelAndStage(*this);
}

}  // namespace ZRAnalytics::Analytics
