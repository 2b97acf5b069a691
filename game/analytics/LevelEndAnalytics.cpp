/*
 * Gathers a stage's figures between game start and stage end. The start opens the event with what
 * is known then, scans and the money truck update members, and Send copies those in with the
 * result. Completion and story failure both lead to Send, and the first to arrive settles the
 * result because it drops the event.
 */
#include "game/analytics/LevelEndAnalytics.h"

#include "game/events/GameplayEvents.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/levels/LevelManager.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace {

using ZRGameCore::Events::GameCoreEvents;

// The loaded level manager; none is made for a report.
[[nodiscard]] const LevelManager* TheLevelManager() { return LevelManager::Exist() ? LevelManager::Instance() : nullptr; }

}  // namespace

void LevelEndAnalytics::Awake() {
    m_subscriptions.push_back(GameCoreEvents::GameStarted().Subscribe([this] { OnGameStarted(); }));
    m_subscriptions.push_back(GameplayEvents::ShowDriverInfoEvent().Subscribe([this](Driver*) { ++m_carsScanned; }));
    m_subscriptions.push_back(GameplayEvents::MoneyTruckScanned().Subscribe([this](Car*) { OnMoneyTruckScanned(); }));
    m_subscriptions.push_back(GameCoreEvents::GameplayStageComplete().Subscribe([this] { Send(false); }));
    m_subscriptions.push_back(GameplayEvents::PoliceStoryFail().Subscribe([this] { Send(true); }));
}

void LevelEndAnalytics::OnGameStarted() {
    m_startTime = AnalyticsObjectBase::GameTime();
    m_event.emplace(std::string(EVENT_NAME));
    m_event->AddIntParam(0, AnalyticsObjectBase::Level());
    m_event->AddIntParam(3, AnalyticsObjectBase::Stage());
    const LevelManager* levels = TheLevelManager();
    // The id is empty without a level manager or level data.
    m_event->AddStringParam(1, levels && levels->GetLevelData() ? levels->GetLevelData()->clientID : std::string());
    m_event->AddBoolParam(0, levels && levels->isPoliceStoryLevel());
}

void LevelEndAnalytics::OnMoneyTruckScanned() {
    m_hasAcceptedTruck = true;
    // Written at once as well as in Send, so an event flushed before the stage ends already tells
    // of the truck; with no event open, the flag alone keeps it.
    if (m_event) m_event->AddBoolParam(1, true);
}

void LevelEndAnalytics::Send(bool storyFailed) {
    if (!m_event) return;
    m_event->AddIntParam(1, AnalyticsObjectBase::ElapsedSeconds(m_startTime));
    m_event->AddIntParam(2, m_carsScanned);
    m_event->AddStringParam(0, ResultText(storyFailed));
    m_event->AddBoolParam(1, m_hasAcceptedTruck);
    // The tallies are already copied into the event, so clearing them here loses nothing and the
    // next stage counts from zero.
    Reset();
    m_event->Close();
    // A second stage end before the next game start has no event of its own.
    m_event.reset();
}

// The order matters: a failure wins outright, then a story level can only have passed, and just
// the other levels ask for the flavour text. Without its manager the result is empty.
std::string LevelEndAnalytics::ResultText(bool storyFailed) {
    if (storyFailed) return "failed";
    const LevelManager* levels = TheLevelManager();
    if (levels && levels->isPoliceStoryLevel()) return "passed";
    if (!ResultsFlavourTextManager::Exist()) return {};
    return ResultsFlavourTextManager::Instance()->GetFlavourTextStructForResult().analyticsString;
}

void LevelEndAnalytics::Reset() noexcept {
    m_carsScanned = 0;
    m_hasAcceptedTruck = false;
}
