/*
 * Takes a pop-up event through its whole life in one call: added, looked up by key, completed,
 * closed.
 */
#include "sdk/analytics/Events/PlayerPopupReport.h"

#include <memory>

#include "sdk/analytics/Events/PlayerPopupSchema.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"

namespace ZRAnalytics::Analytics {

void PlayerPopupReport::Send(const std::string& popupType, const std::string& closeType) {
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (!analytics) return;
    const int key = analytics->AddEventWithKey(std::make_unique<PlayerPopupSchema>(popupType));
    // A negative key stands for no open event; the lookup below is dereferenced at once, so it
    // must not be reached with one.
    if (key < 0) return;
    analytics->GetOrJoinEventWithKey<PlayerPopupSchema>(key)->SetCloseType(closeType);
    analytics->CloseEventWithKey<PlayerPopupSchema>(key);
}

}  // namespace ZRAnalytics::Analytics
