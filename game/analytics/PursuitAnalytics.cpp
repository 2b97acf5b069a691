/*
 * Turns minigame events into a chase report. A started chase opens the event and notes the time,
 * and a win or loss closes it through Send. Other minigame types open nothing.
 */
#include "game/analytics/PursuitAnalytics.h"

#include <string>

#include "game/events/GameplayEvents.h"

void PursuitAnalytics::Awake() {
    m_subscriptions.push_back(
        GameplayEvents::MinigameStarted().Subscribe([this](MinigameType type) { OnMinigameStarted(type); }));
    m_subscriptions.push_back(GameplayEvents::MinigameWin().Subscribe([this] { Send(true); }));
    m_subscriptions.push_back(GameplayEvents::MinigameLose().Subscribe([this] { Send(false); }));
}

void PursuitAnalytics::OnMinigameStarted(MinigameType type) {
    if (type != MinigameType::CHASE) return;
    m_chaseInProgress = true;
    m_startTime = AnalyticsObjectBase::GameTime();
    m_event.emplace(std::string(EVENT_NAME));
    m_event->AddIntParam(0, AnalyticsObjectBase::Level());
}

void PursuitAnalytics::Send(bool caught) {
    // The flag is set and cleared together with m_event, so passing this check means the event
    // exists to be written to.
    if (!m_chaseInProgress) return;
    m_event->AddIntParam(1, AnalyticsObjectBase::ElapsedSeconds(m_startTime));
    m_event->AddBoolParam(0, caught);
    m_event->Close();
    m_event.reset();
    m_chaseInProgress = false;
}
