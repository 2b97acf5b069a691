#pragma once

#include "game/modes/IPausable.h"

namespace zrtest {

// Counts how often its play mode paused and resumed it.
struct CountingPausable : IPausable {
    void Play() override { ++played; }
    void Pause() override { ++paused; }
    int played = 0;
    int paused = 0;
};

}  // namespace zrtest
