/*
 * Holds at most one pending click, which ends with whichever comes first: the store link from the
 * listener's event, the time-out routine, or the next click. The state sits in a shared
 * PendingClick, and taking the callback out of it marks the click as answered. Impressions are
 * sent on without waiting for an answer.
 */
#include "sdk/analytics/Attribution/AppsFlyerCrossPromoManager.h"

#include <utility>

#include "platform/vendors/attribution/AttributionSdk.h"
#include "sdk/analytics/Attribution/AppsFlyerEventsListener.h"
#include "sdk/analytics/Attribution/AttributionLog.h"
#include "sdk/base/Routines/CoroutineHelper.h"

namespace ZRAttribution::Attribution {

using vendors::attribution::AttributionSdk;

AppsFlyerCrossPromoManager::AppsFlyerCrossPromoManager()
    : m_storeLinkGenerated(AppsFlyerEventsListener::OnOpenStoreLinkGenerated().Subscribe(
          [this](const std::optional<std::string>& link) { OnOpenStoreLinkGenerated(link); })) {
    LogAttribution("AppsFlyerCrossPromoManager initialised");
}

void AppsFlyerCrossPromoManager::AttributeClick(const CrossPromoAttributionInfo* crossPromoInfo,
                                                ClickAttributionCallback clickAttributionCallback) {
    // A click still waiting for its answer would otherwise lose its callback to this one.
    CallClickAttributionCallback(false, std::nullopt);
    m_pending->callback = std::move(clickAttributionCallback);
    // The number tells a time-out which click it belongs to. With click 1 at 0 s and click 2 at 4
    // s, the first routine wakes at 10 s, finds 2 instead of 1 and stops; the second ends click 2
    // at 14 s.
    const int clickId = ++m_pending->clickId;
    if (!crossPromoInfo) {
        CallClickAttributionCallback(false, std::nullopt);
        return;
    }
    LogAttribution("AttributeClick() " + crossPromoInfo->ToString());
    AttributionSdk::AttributeAndOpenStore(crossPromoInfo->AppId(), crossPromoInfo->Campaign(),
                                          crossPromoInfo->Params(), AppsFlyerEventsListener::Instance());
    // An empty callback here means that the SDK answered during the call, or that the caller
    // passed none; no time-out is needed.
    if (!m_pending->callback) return;
    if (auto* host = ZRCore::Utils::CoroutineHelper::Instance(); host && host->Run(ClickTimeout(m_pending, clickId)).IsValid())
        return;
    // Without a routine host no time-out could end the wait.
    ZRCore::Debugging::Debugger::Error("AttributeClick() - no routine host: the click is reported as not attributed");
    CallClickAttributionCallback(false, std::nullopt);
}

void AppsFlyerCrossPromoManager::AttributeImpression(const CrossPromoAttributionInfo* crossPromoInfo) {
    if (!crossPromoInfo) return;
    LogAttribution("AttributeImpression() " + crossPromoInfo->ToString());
    AttributionSdk::RecordCrossPromoteImpression(crossPromoInfo->AppId(), crossPromoInfo->Campaign(),
                                                 crossPromoInfo->Params());
}

void AppsFlyerCrossPromoManager::OnOpenStoreLinkGenerated(const std::optional<std::string>& link) {
    LogAttribution("OnOpenStoreLinkGenerated() link: " + link.value_or("null"));
    // An empty link counts as a failure but is still passed on. With no click pending, the link is
    // only logged.
    CallClickAttributionCallback(link.has_value() && !link->empty(), link);
}

void AppsFlyerCrossPromoManager::CallClickAttributionCallback(bool success, const std::optional<std::string>& link) {
    // Taken out first: the callback may start the next click.
    if (ClickAttributionCallback callback = std::exchange(m_pending->callback, nullptr)) callback(success, link);
}

// Static and given a weak pointer, so the wait does not keep the state alive: once the manager is
// gone, lock() yields null.
engine::Routine AppsFlyerCrossPromoManager::ClickTimeout(std::weak_ptr<PendingClick> pending, int clickId) {
    co_await engine::WaitForSecondsRealtime{CLICK_ANSWER_TIMEOUT_SECONDS};
    // The strong reference keeps the state alive even if the callback destroys the manager.
    const std::shared_ptr<PendingClick> click = pending.lock();
    if (!click || click->clickId != clickId || !click->callback) co_return;
    LogAttribution("AttributeClick() - no store link in time: the click is reported as not attributed");
    std::exchange(click->callback, nullptr)(false, std::nullopt);
}

}  // namespace ZRAttribution::Attribution
