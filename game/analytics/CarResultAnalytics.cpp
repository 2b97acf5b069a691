/*
 * Builds the report of a car from button presses: showing the driver opens the event, patrol and
 * interrogation buttons fill it, and Send writes the tallies and closes it. The tallies and the
 * override flag live outside the event, so an override counts whether it comes before or after the
 * driver is shown. Presses while no event is open are dropped.
 */
#include "game/analytics/CarResultAnalytics.h"

#include "game/analytics/PlayerChoiceText.h"
#include "game/events/GameplayEvents.h"
#include "game/patrol/drivers/Driver.h"

void CarResultAnalytics::Awake() {
    m_subscriptions.push_back(
        GameplayEvents::ShowDriverInfoEvent().Subscribe([this](Driver* driver) { OnShowDriverInfo(driver); }));
    m_subscriptions.push_back(GameplayEvents::CarOverridden().Subscribe([this](Car*) { m_forcedDriver = true; }));
    m_subscriptions.push_back(GameplayEvents::UIButtonPressEvent().Subscribe(
        [this](PlayerChoice choice, MinigameType type) { OnButtonPressed(choice, type); }));
}

void CarResultAnalytics::OnShowDriverInfo(const Driver* driver) {
    m_event.emplace(std::string(EVENT_NAME));
    m_event->AddStringParam(0, driver ? driver->analyticsName() : std::string());
    m_event->AddIntParam(2, AnalyticsObjectBase::Level());
}

void CarResultAnalytics::OnButtonPressed(PlayerChoice choice, MinigameType type) {
    if (!m_event) return;
    if (type == MinigameType::INTERROGATION) {
        m_event->AddStringParam(2, PlayerChoiceText::LowerCaseName(choice));
        Send();
    } else if (type == MinigameType::PATROL) {
        OnPatrolButton(choice);
    }
}

// The first patrol choice fills string 1 without being counted; later ones go to the counters. PA,
// RAM, RAM, LET_GO thus sends m_paCount 0 and m_ramCount 2, and writes "following_let_go" to
// string 1 last.
void CarResultAnalytics::OnPatrolButton(PlayerChoice choice) {
    if (m_scanChoice == PlayerChoice::NONE) {
        m_scanChoice = choice;
        m_event->AddStringParam(1, choice == PlayerChoice::PA ? "follow" : PlayerChoiceText::LowerCaseName(choice));
        if (choice != PlayerChoice::LET_GO) return;
        m_event->AddStringParam(2, std::string(NOT_USED_ANALYTIC));
        Send();
        return;
    }
    switch (choice) {
        case PlayerChoice::RAM: ++m_ramCount; break;
        case PlayerChoice::PA: ++m_paCount; break;
        case PlayerChoice::LET_GO:
            ++m_letGoCount;
            m_event->AddStringParam(1, "following_let_go");
            Send();
            break;
        default: break;
    }
}

void CarResultAnalytics::Send() {
    // True just for a let-go that follows another patrol choice: as the first choice it is sent
    // before m_letGoCount moves.
    m_event->AddBoolParam(0, m_letGoCount == 1);
    m_event->AddIntParam(0, m_paCount);
    m_event->AddIntParam(1, m_ramCount);
    m_event->AddBoolParam(1, m_forcedDriver);
    Reset();
    m_event->Close();
    // Buttons pressed before the next car's details are shown belong to no car.
    m_event.reset();
}

void CarResultAnalytics::Reset() noexcept {
    m_forcedDriver = false;
    m_scanChoice = PlayerChoice::NONE;
    m_letGoCount = 0;
    m_paCount = 0;
    m_ramCount = 0;
}
