/*
 * Decisions arrive through the subscription made in Awake: each known one updates this object's
 * state or sends stage events, and then the timeline controller is asked for the next timeline.
 * The end of a stage comes back through AnimationComplete or, earlier, CompleteSignalReceived, and
 * both hand completion to the game manager. The two completion flags keep these paths from
 * completing one stage twice, and StartStage clears the sent flag for the next stage.
 */
#include "game/modes/story/LevelRoot.h"

#include <cstddef>

#include "game/events/GameplayEvents.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "game/save/BucketGameplay.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace {

using State = Stage::StagePassStates;

// Null when the current level is not a story level, so callers must check.
const PoliceStoryLevelData* StoryLevel() {
    return dynamic_cast<const PoliceStoryLevelData*>(LevelManager::Instance()->GetLevelData().get());
}

}  // namespace

void LevelRoot::GameplayEvents_DecisionInputEvent(State state) {
    switch (state) {
        case State::NEXT_STAGE:
            IncrementStage();
            break;
        case State::FAIL:
            FailStage();
            break;
        case State::TASER:
            UseTaser();
            break;
        case State::RESTART:
            // Only a restart at the first stage announces a game start; at later stages it just
            // requests the timeline again.
            if (m_currentStage == 0) {
                ZRGameCore::Events::GameCoreEvents::SendGameStartedEvent();
                GameplayEvents::SendPoliceStoryStageStarted();
            }
            break;
        default:
            ZRCore::Debugging::Debugger::Log("Invalid decision input", SharedSystems::GAME_CORE,
                                             ZRCore::Debugging::Debugger::Colour::RED);
            break;
    }
    // Runs after the switch, so a pass hands over the raised index: passing stage 0 requests
    // NEXT_STAGE with 1.
    if (TimelinesController* timelines = m_timelineController.Get()) timelines->PlayNextTimeline(state, m_currentStage);
}

void LevelRoot::IncrementStage() {
    ++m_currentStage;
    ResultsFlavourTextManager::Instance()->CompletedPoliceStoryStage();
    // Reports the stage just passed, not the new one: going from 0 to 1 sends 0.
    GameplayEvents::SendStageNumberUpdatedEvent(State::NEXT_STAGE, m_currentStage - 1);
}

void LevelRoot::FailStage() { GameplayEvents::SendStageNumberUpdatedEvent(State::FAIL, m_currentStage); }

void LevelRoot::UseTaser() {
    m_usingTaser = true;
    GameplayEvents::SendStageNumberUpdatedEvent(State::TASER, m_currentStage);
}

void LevelRoot::AnimationComplete(bool forceComplete) {
    // The signal has already completed this stage, so completing it again here would count it
    // twice.
    if (m_hasSentComplete) {
        if (!m_hasCompletedLevel) StartStage();
        return;
    }
    if (!GameManager::Instance()->CompleteStage(forceComplete)) StartStage();
}

void LevelRoot::CompleteSignalReceived() {
    m_hasSentComplete = true;
    // The taser flag goes in as the force argument, and must be read before StartStage clears it.
    m_hasCompletedLevel = GameManager::Instance()->CompleteStage(m_usingTaser);
}

void LevelRoot::StartStage() {
    m_usingTaser = false;
    m_hasSentComplete = false;
    GameManager::Instance()->StartPoliceStoryStage(true);
}

void LevelRoot::CompleteLevel() {
    BucketGameplay::SetPoliceStoryLevelsComplete(BucketGameplay::GetPoliceStoryLevelsComplete(0) + 1);
    GameManager::Instance()->OnLevelProgressCompleted();
}

void LevelRoot::WastedSignalReceived() {
    // The stage fails first, so a missing text below never prevents the failure.
    GameManager::Instance()->FailPoliceStoryStage();
    const PoliceStoryLevelData* level = StoryLevel();
    // The stage index only grows; past the level's decisions there is no fail text to show.
    if (!level || m_currentStage >= static_cast<int>(level->decisionsList.size())) return;
    GameplayEvents::SendShowPoliceStoryFail(
        level->decisionsList[static_cast<std::size_t>(m_currentStage)].failTextLocalisedKey);
}

void LevelRoot::ContinueLevel() {
    GameplayEvents::SendContinueFPCEvent();
    // Comes back through this object's own subscription and ends in the RESTART case.
    GameplayEvents::SendDecisionInputEvent(State::RESTART);
}

void LevelRoot::Awake() {
    s_instance = this;
    m_decisionInput =
        GameplayEvents::DecisionInputEvent().Subscribe([this](State state) { GameplayEvents_DecisionInputEvent(state); });
}

void LevelRoot::OnDestroy() {
    m_decisionInput.Reset();
    // A newer scene's root may already have registered itself, and clearing blindly would drop it.
    if (s_instance.Get() == this) s_instance = nullptr;
}
