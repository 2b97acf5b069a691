/*
 * Sets the event name and adds no parameter to it.
 */
#include "sdk/analytics/Events/SurveyShowedSchema.h"

namespace ZRAnalytics::Analytics {

SurveyShowedSchema::SurveyShowedSchema() { m_eventName = "survey_shown"; }

}  // namespace ZRAnalytics::Analytics
