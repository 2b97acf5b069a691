/*
 * Opens, fills and closes its event within Start, so nothing outlives the call.
 */
#include "game/analytics/CityMapAnalytics.h"

#include <string>

#include "game/analytics/AnalyticsObjectBase.h"

void CityMapAnalytics::Start() {
    const AnalyticsObjectBase event{std::string(EVENT_NAME)};
    event.AddIntParam(0, AnalyticsObjectBase::Level());
    event.Close();
}
