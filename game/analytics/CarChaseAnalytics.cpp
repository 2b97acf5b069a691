#include "game/analytics/CarChaseAnalytics.h"

#include "game/events/GameplayEvents.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace {

using ZRGameCore::Events::GameCoreEvents;

}  // namespace

void CarChaseAnalytics::Awake() {
    m_subscriptions.push_back(GameCoreEvents::GameStarted().Subscribe([this] { Open(); }));
    m_subscriptions.push_back(GameplayEvents::RestartedDrivingMinigameEvent().Subscribe([this] { Open(); }));
    m_subscriptions.push_back(GameplayEvents::PlayerCrashedEvent().Subscribe([this] { m_crashed = true; }));
    m_subscriptions.push_back(GameplayEvents::StartedSkipDrivingMinigameEvent().Subscribe([this] { OnSkipStarted(); }));
    m_subscriptions.push_back(GameCoreEvents::GameplayLevelCompleted().Subscribe([this] { Close(); }));
    m_subscriptions.push_back(GameplayEvents::RestartingDrivingMinigameEvent().Subscribe([this] { Close(); }));
}

void CarChaseAnalytics::Open() {
    m_startTime = AnalyticsObjectBase::GameTime();
    m_skipped = false;
    m_crashed = false;
    m_event.emplace(std::string(EVENT_NAME));
    m_event->AddIntParam(0, AnalyticsObjectBase::Level());
}

void CarChaseAnalytics::OnSkipStarted() {
    m_skipped = true;
    Close();
}

void CarChaseAnalytics::Close() {
    if (!m_event) return;
    m_event->AddIntParam(1, AnalyticsObjectBase::ElapsedSeconds(m_startTime));
    m_event->AddStringParam(0, Outcome());
    m_event->Close();
    // The level's completion after a skip has no attempt of its own to tell.
    m_event.reset();
}

std::string CarChaseAnalytics::Outcome() const {
    if (m_crashed && m_skipped) return "fail_skipped";
    if (m_crashed) return "fail";
    if (m_skipped) return "skipped";
    return "success";
}
