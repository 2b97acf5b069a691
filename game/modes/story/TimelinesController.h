#pragma once

#include "game/common/Stage.h"
#include "platform/engine/MonoBehaviour.h"

// The story scene's timeline player. This declares what the story level root calls; the stages'
// idle, pass, fail and taser timelines come with the story scenes, and until then nothing plays.
class TimelinesController : public engine::MonoBehaviour {
public:
    // The timeline that follows the decision state at the stage index.
    void PlayNextTimeline(Stage::StagePassStates /*state*/, int /*stageIndex*/) {}
};
