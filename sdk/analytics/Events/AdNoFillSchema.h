#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "no_fill": a show request found no ad, with the causes the system and the mediator gave; each
// text only when not empty, then the stage status.
class AdNoFillSchema : public ClosedSchema {
public:
    AdNoFillSchema(const std::optional<std::string>& adUnitFormat, const std::optional<std::string>& systemCause,
                   const std::optional<std::string>& mediatorCause, const std::optional<std::string>& location);
};

}  // namespace ZRAnalytics::Analytics
