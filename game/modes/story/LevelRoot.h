#pragma once
// The root of a story level's scene: counts the stages, turns the player's decisions into stage
// events and timeline requests, completes stages and the level through the game manager, and fails
// and continues stages. Main thread only.

#include "game/common/Stage.h"
#include "game/modes/story/TimelinesController.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class LevelRoot : public engine::MonoBehaviour {
public:
    // The root of the loaded story scene; null without one.
    [[nodiscard]] static LevelRoot* Instance() noexcept { return s_instance.Get(); }

    // Scene setting.
    void SetTimelineController(TimelinesController* controller) noexcept { m_timelineController = controller; }
    [[nodiscard]] TimelinesController* timelineController() const noexcept { return m_timelineController.Get(); }
    [[nodiscard]] int currentStage() const noexcept { return m_currentStage; }

    void GameplayEvents_DecisionInputEvent(Stage::StagePassStates state);
    void IncrementStage();
    void FailStage();
    void UseTaser();
    // A stage's pass timeline has ended: completes the stage unless a signal did, then starts the
    // next stage unless the level is complete.
    void AnimationComplete(bool forceComplete);
    // A signal inside a pass timeline completes the stage early.
    void CompleteSignalReceived();
    void StartStage();
    void CompleteLevel();
    void CompleteLevelTaser() { CompleteLevel(); }
    void WastedSignalReceived();
    void ContinueLevel();
    // The fail panel's own restart does the work.
    void FailLevel() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<LevelRoot> s_instance;
    engine::Ref<TimelinesController> m_timelineController;
    int m_currentStage = 0;
    bool m_hasSentComplete = false;
    bool m_hasCompletedLevel = false;
    bool m_usingTaser = false;
    ZRCore::Subscription m_decisionInput;
};
