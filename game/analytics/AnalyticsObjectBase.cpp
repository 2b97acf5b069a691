#include "game/analytics/AnalyticsObjectBase.h"

#include <memory>
#include <utility>

#include "platform/engine/Time.h"
#include "sdk/analytics/GenericEvent.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace {

using ZRAnalytics::Analytics::GenericEvent;

[[nodiscard]] const ZRCore::Umbrella::GameCoreAccess::ProgressManagerAccess* Progress() {
    const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
    return gameCore ? gameCore->ProgressManager() : nullptr;
}

}  // namespace

AnalyticsObjectBase::AnalyticsObjectBase(std::string eventName) : m_eventName(std::move(eventName)) {
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (!analytics) return;
    auto event = std::make_unique<GenericEvent>();
    event->SetEventName(m_eventName);
    m_key = analytics->AddEventWithKey(std::move(event));
}

GenericEvent* AnalyticsObjectBase::GetGenericEvent() const {
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (!analytics || m_key == -1) return nullptr;
    GenericEvent* event = analytics->GetOrJoinEventWithKey<GenericEvent>(m_key);
    event->SetEventName(m_eventName);
    return event;
}

void AnalyticsObjectBase::AddBoolParam(int index, bool value) const {
    if (GenericEvent* event = GetGenericEvent()) event->SetBoolParam(index, value);
}

void AnalyticsObjectBase::AddIntParam(int index, std::int32_t value) const {
    if (GenericEvent* event = GetGenericEvent()) event->SetIntParam(index, value);
}

void AnalyticsObjectBase::AddStringParam(int index, std::string value) const {
    if (GenericEvent* event = GetGenericEvent()) event->SetStringParam(index, std::move(value));
}

void AnalyticsObjectBase::Close() const {
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (analytics && m_key != -1) analytics->CloseEventWithKey<GenericEvent>(m_key);
}

int AnalyticsObjectBase::Level() {
    const auto* progress = Progress();
    return progress ? progress->GetCurrentLevel() : 0;
}

int AnalyticsObjectBase::Stage() {
    const auto* progress = Progress();
    return progress ? progress->GetCurrentStage() : 0;
}

float AnalyticsObjectBase::GameTime() { return engine::Time::time(); }

std::int32_t AnalyticsObjectBase::ElapsedSeconds(float startTime) {
    return static_cast<std::int32_t>(engine::Time::time() - startTime);
}
