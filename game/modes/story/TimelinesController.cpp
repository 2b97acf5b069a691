/*
 * Plays one timeline at a time through PlayTimeline, which the other playing methods share, and
 * chains the next step in its callback. m_currentTimeline is what gets paused, stopped or resumed,
 * and m_curStage is the stage the level has reached. Callbacks read m_curStage when the wait ends,
 * not when it starts. PlayNextTimeline is the entry for each decision; the taser branch ends in
 * UseTaser, which hands the scene over and switches the timelines off.
 */
#include "game/modes/story/TimelinesController.h"

#include <cstddef>
#include <utility>

#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/modes/story/LevelRoot.h"
#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace {

using State = Stage::StagePassStates;
using Timeline = TimelinesController::Timeline;

void Deactivate(Timeline* timeline) {
    if (timeline) timeline->gameObject()->SetActive(false);
}

}  // namespace

TimelinesController::Timeline* TimelinesController::currentStageTazerEndTimeline() const noexcept {
    const Stage* stage = StageAt(m_curStage);
    return stage ? stage->taserEndTimeline() : nullptr;
}

// Returns null outside the list, which is an expected case: m_curStage equals StageCount() once
// the last stage is passed.
const Stage* TimelinesController::StageAt(int index) const noexcept {
    return index >= 0 && index < StageCount() ? &m_stagesList[static_cast<std::size_t>(index)] : nullptr;
}

void TimelinesController::Start() {
    const Stage* first = StageAt(0);
    if (!first || !first->idleTimeline()) {
        ZRCore::Debugging::Debugger::Error("The story scene's first stage has no idle timeline.");
        return;
    }
    // The scene holds stage 0's idle pose until the play tap.
    PlayTimeline(first->idleTimeline(), {}, false);
    // Pausing a frame later gives the timeline one frame to apply its pose before it freezes.
    StartCoroutine(PauseNextFrame());
}

engine::Routine TimelinesController::PauseNextFrame() {
    co_await engine::NextFrame{};
    if (Timeline* current = m_currentTimeline.Get()) current->Pause();
}

void TimelinesController::PlayTimeline(Timeline* timeline, Callback onFinishedCallback, bool stop) {
    m_currentTimeline = timeline;
    if (!timeline) {
        // A missing required timeline: the stage goes on at once rather than wait for nothing.
        ZRCore::Debugging::Debugger::Error("A story stage lacks a timeline it needs.");
        if (onFinishedCallback) onFinishedCallback();
        return;
    }
    timeline->Play();
    // Without a callback no wait is started, and the stop argument has no effect.
    if (onFinishedCallback)
        StartCoroutine(FinishAfter(static_cast<float>(timeline->duration()), std::move(onFinishedCallback), stop));
}

engine::Routine TimelinesController::FinishAfter(float seconds, Callback callback, bool stop) {
    co_await engine::WaitForSeconds{seconds};
    // Stopping comes before the callback because the callback may make another timeline current,
    // which would then be the one stopped.
    if (Timeline* current = m_currentTimeline.Get(); current && stop) current->Stop();
    callback();
}

void TimelinesController::StartTimeline() {
    // Undoes the pause that Start left on the idle timeline.
    if (Timeline* current = m_currentTimeline.Get()) current->Resume();
    PlayTimeline(
        m_currentTimeline.Get(), [] { GameplayEvents::SendTimelineFinishedPlayingEvent(); }, true);
}

void TimelinesController::PlayNextTimeline(State state, int currentStage) {
    // The decided stage and the new one differ on a pass: from stage 0 to 1, stage 0's pass
    // timeline plays and the callback then idles stage 1.
    const int stage = m_curStage;
    m_curStage = currentStage;
    if (Timeline* current = m_currentTimeline.Get()) current->Stop();
    switch (state) {
        case State::NEXT_STAGE:
            PlayPass(stage, currentStage);
            break;
        case State::FAIL:
            // The fail timeline's end fails the stage through the wasted countdown.
            if (const Stage* failed = StageAt(stage)) PlayTimeline(failed->failTimeline(), {}, false);
            break;
        case State::TASER:
            PlayTaser(stage);
            break;
        case State::RESTART:
            Restart();
            break;
        default:
            break;
    }
}

// With 3 stages, passing stage 2 arrives with newStage 3, so stop is false.
void TimelinesController::PlayPass(int stage, int newStage) {
    const Stage* passed = StageAt(stage);
    if (!passed) return;
    // The last pass timeline is left on its final frame.
    PlayTimeline(
        passed->passTimeline(),
        [this] {
            if (LevelRoot* root = LevelRoot::Instance()) root->AnimationComplete(false);
            OnNextStageTimelineFinishedCallback();
        },
        newStage != StageCount());
}

void TimelinesController::PlayTaser(int stage) {
    const Stage* tased = StageAt(stage);
    // A stage may do without a taser timeline; checking here avoids the error PlayTimeline logs
    // for null.
    if (tased && tased->taserTimeline())
        PlayTimeline(
            tased->taserTimeline(), [this] { UseTaser(); }, true);
    else
        UseTaser();
}

// On stage 2 this replays stage 1's pass timeline and then idles stage 2; on stage 0 it replays
// stage 0's own idle timeline and does not start the stage again.
void TimelinesController::Restart() {
    // A later stage replays the pass timeline that led to it, then idles.
    const Stage* lead = StageAt(m_curStage > 0 ? m_curStage - 1 : m_curStage);
    if (!lead) return;
    PlayTimeline(
        m_curStage > 0 ? lead->passTimeline() : lead->idleTimeline(),
        [this] {
            if (m_curStage > 0) {
                if (const Stage* stage = StageAt(m_curStage); stage && stage->idleTimeline())
                    PlayTimeline(stage->idleTimeline(), {}, false);
                GameManager::Instance()->StartPoliceStoryStage(false);
            }
            GameplayEvents::SendTimelineFinishedPlayingEvent();
        },
        true);
}

void TimelinesController::UseTaser() {
    // Sent before the timelines' objects are switched off, so that TaserCop's handler can still
    // copy its object from the running scene.
    GameplayEvents::SendTaserActivatedEvent();
    DisableTimelines();
}

void TimelinesController::DisableTimelines() {
    for (const Stage& stage : m_stagesList) {
        Deactivate(stage.failTimeline());
        Deactivate(stage.passTimeline());
        Deactivate(stage.idleTimeline());
        Deactivate(stage.taserTimeline());
    }
}

void TimelinesController::OnNextStageTimelineFinishedCallback() {
    // Past the last stage the timeline is paused, not stopped, which keeps its final frame on
    // screen. The finished event goes out on either path.
    if (m_curStage >= StageCount()) {
        if (Timeline* current = m_currentTimeline.Get()) current->Pause();
        if (LevelRoot* root = LevelRoot::Instance()) root->CompleteLevel();
    } else if (const Stage* next = StageAt(m_curStage); next && next->idleTimeline()) {
        PlayTimeline(next->idleTimeline(), {}, false);
    }
    GameplayEvents::SendTimelineFinishedPlayingEvent();
}
