#pragma once

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "survey_shown": the player survey's page has opened; no parameters of its own.
class SurveyShowedSchema : public ClosedSchema {
public:
    SurveyShowedSchema();
};

}  // namespace ZRAnalytics::Analytics
