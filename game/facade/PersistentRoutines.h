#pragma once
// Starts game routines on the SDK's persistent routine host, so that they outlive the object that
// asked for them and survive scene loads.

#include "platform/engine/Routine.h"

struct PersistentRoutines {
    PersistentRoutines() = delete;

    // The handle stops the routine on the host; empty when the host cannot run it (the application
    // is quitting).
    static engine::Coroutine Run(engine::Routine routine);
};
