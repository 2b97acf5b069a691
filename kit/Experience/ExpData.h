#pragma once
// The experience table: entry i holds what leaving level i (from 0) takes.

#include <vector>

#include "platform/engine/records/Reflection.h"

namespace ZRGameplay {

struct ExpData {
    struct LevelData {
        int nextLevelXP = 0;

        ZR_FIELDS(nextLevelXP)
    };

    std::vector<LevelData> levelData;

    ZR_FIELDS(levelData)
};

}  // namespace ZRGameplay
