/*
 * Opens one analytics event in Start, keeps its key, then fills and closes it in OnDestroy, so the
 * reward, location and press are reported at their last values.
 */
#include "kit/PrizeBox/InGameRVOfferedAnalyticsButton.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "sdk/analytics/GenericEvent.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"

namespace ZRGameplay {

using ZRAnalytics::Analytics::GenericEvent;

void InGameRVOfferedAnalyticsButton::Awake() {
    // Without a Button on this object nothing subscribes, and m_accepted stays false unless
    // OnButtonClicked is called directly.
    if (auto* button = GetComponent<engine::ui::Button>())
        m_clicked = button->onClick().Subscribe([this] { OnButtonClicked(); });
}

void InGameRVOfferedAnalyticsButton::Start() {
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (!analytics) return;
    auto event = std::make_unique<GenericEvent>();
    event->SetEventName(std::string(EVENT_NAME));
    m_evKey = analytics->AddEventWithKey(std::move(event));
}

void InGameRVOfferedAnalyticsButton::OnDestroy() {
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    // The key is still -1 when Start did not run or found no analytics, so there is no event to
    // close.
    if (m_evKey < 0 || !analytics) return;
    auto* event = analytics->GetOrJoinEventWithKey<GenericEvent>(m_evKey);
    event->SetEventName(std::string(EVENT_NAME));
    event->SetStringParam(0, m_offerReward);
    event->SetStringParam(1, m_adLocation);
    event->SetBoolParam(0, m_accepted);
    analytics->CloseEventWithKey<GenericEvent>(m_evKey);
}

}  // namespace ZRGameplay
