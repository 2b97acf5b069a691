#pragma once

#include <cstdint>

// One stage of a story level. For now it names the player's decisions on a stage; the stage's
// timelines come with the story scenes.
class Stage {
public:
    // The decision on a story stage, and the restart of a stage.
    enum class StagePassStates : std::int32_t { NONE = 0, NEXT_STAGE = 1, FAIL = 2, TASER = 3, RESTART = 4, COUNT = 5 };

    Stage() = delete;
};
