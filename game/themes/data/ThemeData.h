#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/themes/data/LightingScriptable.h"
#include "game/themes/data/LightingType.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

// One visual theme, loaded by "Themes/" + its id: road chunk sets per lane count, the
// interrogation scenery, its lighting moods and music.
struct ThemeData {
    enum class Lanes : std::int32_t { TWO = 2, THREE = 3, FOUR = 4 };

    struct LaneChunks {
        Lanes lanes = Lanes::TWO;
        std::string roads;  // the name of a ThemeLaneData under "Themes/"
        ZR_FIELDS(lanes, roads)
    };

    std::string clientID;
    engine::ResourceRef<engine::Sprite> themeIcon;
    std::vector<LaneChunks> laneChunks = std::vector<LaneChunks>(3);
    engine::ResourceRef<engine::Template> interrogationEnvironment;
    engine::Vector3 interrogationEnvironmentLocalSpawnPos{0.0f, 0.0f, 0.0f};
    LightingType startingLighting = LightingType::DAY;  // on the level at which the theme unlocks
    std::vector<engine::ResourceRef<LightingScriptable>> lightingData =
        std::vector<engine::ResourceRef<LightingScriptable>>(3);
    int levelsPerTheme = 3;  // the rotation itself follows the backend value
    int music = 0;           // the theme's music in the game's sound table

    ZR_FIELDS(clientID, themeIcon, laneChunks, interrogationEnvironment, interrogationEnvironmentLocalSpawnPos,
              startingLighting, lightingData, levelsPerTheme, music)
};
