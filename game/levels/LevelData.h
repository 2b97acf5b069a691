#pragma once

#include <string>

#include "platform/engine/records/Reflection.h"

// A level asset, loaded by id from "Levels/". Its file names its kind with "$type":
// "HalvornLevelData" for a patrol level, "PoliceStoryLevelData" for a story level.
struct LevelData {
    static constexpr const char* FOLDER_LOCATION = "Levels/";

    std::string clientID;  // the level id

    virtual ~LevelData() = default;

    // Makes both level kinds loadable as a LevelData; again replaces the earlier registration.
    static void RegisterRecordTypes();

    ZR_FIELDS(clientID)
};
