#pragma once

#include "game/screens/GameScreenManager.h"
#include "platform/engine/records/Reflection.h"

// A play mode's data: the screen that replaces the current one when the play mode starts.
struct MinigameData {
    GameScreenManager::ScreenID ScreenID = GameScreenManager::ScreenID::NONE;

    virtual ~MinigameData() = default;

    ZR_FIELDS(ScreenID)
};
