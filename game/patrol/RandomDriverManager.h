#pragma once

#include "sdk/core/Utils/MonoSingleton.h"

// The random drivers, loaded on demand. This declares what the game flow calls; loading random
// drivers comes with the drivers, and until then none is loaded, so none is released.
class RandomDriverManager : public ZRCore::Utils::MonoSingleton<RandomDriverManager> {
public:
    // At each level reset: releases every loaded driver asset.
    void UnloadDrivers() {}
};
