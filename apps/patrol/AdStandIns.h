#pragma once
// The command line's --ads applied to the ad mediation stand-in, for every format.

#include "PatrolOptions.h"

class AdStandIns {
public:
    AdStandIns() = delete;

    static void Answer(AdFill fill);
};
