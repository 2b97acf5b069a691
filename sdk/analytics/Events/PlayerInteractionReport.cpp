/*
 * Builds the event of a turned switch and hands it to the facade's analytics part in one call.
 */
#include "sdk/analytics/Events/PlayerInteractionReport.h"

#include <memory>

#include "sdk/analytics/Events/PlayerInteractionSchema.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"

namespace ZRAnalytics::Analytics {

void PlayerInteractionReport::SendToggled(const std::string& systemInteractedWith, bool enabled) {
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    // Without an analytics part the toggle is dropped, not kept for later.
    if (!analytics) return;
    // The unique_ptr gives the event's ownership to AddEvent.
    analytics->AddEvent(std::make_unique<PlayerInteractionSchema>(
        systemInteractedWith, PlayerInteractionSchema::InteractionAction::TOGGLED, enabled ? 1 : 0));
}

}  // namespace ZRAnalytics::Analytics
