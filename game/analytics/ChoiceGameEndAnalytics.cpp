/*
 * Times a story stage and reports how it was decided. The stage's start opens the event and takes
 * the time; the first real decision fills in the strings and seconds and closes it. Whether the
 * taser was offered is looked up at the decision, so it rests on the stage and settings current
 * then.
 */
#include "game/analytics/ChoiceGameEndAnalytics.h"

#include <cstddef>
#include <string>

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using State = Stage::StagePassStates;

}  // namespace

void ChoiceGameEndAnalytics::Awake() {
    m_subscriptions.push_back(GameplayEvents::PoliceStoryStageStarted().Subscribe([this] { OnStageStarted(); }));
    m_subscriptions.push_back(
        GameplayEvents::PoliceStoryDecisionAnalytics().Subscribe([this](State state) { OnDecision(state); }));
}

void ChoiceGameEndAnalytics::OnStageStarted() {
    m_startTime = AnalyticsObjectBase::GameTime();
    m_event.emplace(std::string(EVENT_NAME));
    m_event->AddIntParam(0, AnalyticsObjectBase::Level());
    m_event->AddIntParam(1, AnalyticsObjectBase::Stage());
}

void ChoiceGameEndAnalytics::OnDecision(State state) {
    if (state == State::NONE || state == State::RESTART || !m_event) return;
    m_event->AddStringParam(0, TaserOffered() ? "taser" : "no_option");
    m_event->AddStringParam(1, state == State::TASER ? "taser_used" : "no_taser");
    // Every state but FAIL that gets this far counts as a success, so TASER sends "taser_used"
    // with "success".
    m_event->AddStringParam(2, state == State::FAIL ? "fail" : "success");
    m_event->AddIntParam(2, AnalyticsObjectBase::ElapsedSeconds(m_startTime));
    m_event->Close();
    // A second decision before the next stage starts has no event of its own.
    m_event.reset();
}

// Answers false whenever a link is missing: no level manager, a level that is not a story, no
// settings. The stage indexes decisionsList, and a negative one turns into a huge size_t, so the
// single bounds check refuses it too.
bool ChoiceGameEndAnalytics::TaserOffered() {
    const LevelManager* levels = LevelManager::Exist() ? LevelManager::Instance() : nullptr;
    const auto* story = levels ? dynamic_cast<const PoliceStoryLevelData*>(levels->GetLevelData().get()) : nullptr;
    const auto stage = static_cast<std::size_t>(AnalyticsObjectBase::Stage());
    if (!story || stage >= story->decisionsList.size() || !story->decisionsList[stage].taserEnabled) return false;
    const auto settings = Zarrow::GetGameSettings();
    return settings && settings->halvornGameSettings.policeStorySettings.offerTaser;
}
