#pragma once
// The story scene's timeline player: shows stage 0's idle pose until the play tap, then plays the
// timeline that follows each decision of the player (the pass, fail or taser timeline of the
// stage, or the lead-in of a failed stage on its restart) and tells the level root and the HUD
// when one has run. Main thread only; the waits are routines on this object and die with the scene.

#include <functional>
#include <vector>

#include "game/common/Stage.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/timeline/PlayableDirector.h"

class TimelinesController : public engine::MonoBehaviour {
public:
    using Timeline = engine::timeline::PlayableDirector;
    using Callback = std::function<void()>;

    // Scene setting: the level's stages in order; stage 0 must have an idle timeline.
    void SetStages(std::vector<Stage> stages) { m_stagesList = std::move(stages); }
    [[nodiscard]] const std::vector<Stage>& stages() const noexcept { return m_stagesList; }

    [[nodiscard]] Timeline* currentTimeline() const noexcept { return m_currentTimeline.Get(); }
    [[nodiscard]] int currentStage() const noexcept { return m_curStage; }
    // The taser-end timeline of the current stage; null without one.
    [[nodiscard]] Timeline* currentStageTazerEndTimeline() const noexcept;

    // Makes the timeline current and plays it. With a callback: once the timeline's duration has
    // passed (scaled time), stops the current timeline when `stop` is set and calls back.
    void PlayTimeline(Timeline* timeline, Callback onFinishedCallback, bool stop);
    // The play tap: replays the current timeline and tells the HUD when it has run.
    void StartTimeline();
    // The timeline that follows the decision on the stage; currentStage is the level root's stage.
    void PlayNextTimeline(Stage::StagePassStates state, int currentStage);
    void UseTaser();
    // Deactivates every stage's pass, fail, idle and taser timelines; the taser-end ones stay.
    void DisableTimelines();
    // A pass timeline has run: completes the level past the last stage, else idles the next stage.
    void OnNextStageTimelineFinishedCallback();

protected:
    void Start() override;

private:
    [[nodiscard]] int StageCount() const noexcept { return static_cast<int>(m_stagesList.size()); }
    [[nodiscard]] const Stage* StageAt(int index) const noexcept;
    void PlayPass(int stage, int newStage);
    void PlayTaser(int stage);
    void Restart();
    engine::Routine FinishAfter(float seconds, Callback callback, bool stop);
    engine::Routine PauseNextFrame();

    std::vector<Stage> m_stagesList;
    engine::Ref<Timeline> m_currentTimeline;
    int m_curStage = 0;
};
