#pragma once
// Difficulty grades per level and stage, paired with a multi-scene list. Nothing reads it while
// the game runs; it is content for the people who tune the levels.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/records/Reflection.h"

namespace ZRGameplay {

struct StageDifficultyData {
    // One grade index into difficultyList per stage.
    struct LevelDifficulty {
        std::vector<std::int32_t> difficulties;
        ZR_FIELDS(difficulties)
    };

    std::vector<std::string> difficultyList = {"Easy", "Easy medium", "Medium", "Medium Hard", "Hard"};
    std::vector<LevelDifficulty> levels;

    ZR_FIELDS(difficultyList, levels)
};

}  // namespace ZRGameplay
