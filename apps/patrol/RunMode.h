#pragma once
// One way of running the game once the host has set it up: the account of a run, the terminal
// game, or the autoplay. The host starts the engine on the mode's frame clock, the mode runs the
// frames until the run ends and sends the game to the background, and the host quits.

#include "platform/engine/Engine.h"

class RunMode {
public:
    virtual ~RunMode() = default;

    [[nodiscard]] virtual engine::FrameClock Clock() const = 0;
    // Runs the started engine's frames until the run ends, then sends the game to the background.
    // Answers the exit code of the run.
    virtual int Play() = 0;
    // After the quit fan-out, with whether the preferences store holds every change on disk.
    virtual void Quitted(bool /*onDisk*/) {}
};
