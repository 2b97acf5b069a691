/*
 * Reports a collected coin in a single call, keeping no state between coins.
 */
#include "game/analytics/MoneyAnalytics.h"

#include <string>

#include "game/analytics/AnalyticsObjectBase.h"

void MoneyAnalytics::OnCollect(std::int32_t amount) {
    const AnalyticsObjectBase event{std::string(EVENT_NAME)};
    event.AddIntParam(0, AnalyticsObjectBase::Level());
    event.AddIntParam(1, amount);
    event.Close();
}
