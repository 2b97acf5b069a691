/*
 * Builds a named event, lets the caller's fill write its slots, then adds and closes it in one
 * call.
 */
#include "kit/ObjectCustomisation/ShopEventSender.h"

#include <memory>
#include <utility>

#include "sdk/analytics/GenericEvent.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"

namespace ZRGameplay {

void ShopEventSender::Send(std::string name, const Fill& fill) {
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (!analytics) return;
    auto event = std::make_unique<ZRAnalytics::Analytics::GenericEvent>();
    event->SetEventName(std::move(name));
    fill(*event);
    // Ownership moves to analytics here, so the slots must be filled before this and only the key
    // refers to the event afterwards.
    const int key = analytics->AddEventWithKey(std::move(event));
    analytics->CloseEventWithKey<ZRAnalytics::Analytics::GenericEvent>(key);
}

}  // namespace ZRGameplay
