/*
 * Ties the two "$type" names found in level files to their record types, which loading a file as
 * LevelData relies on.
 */
#include "game/levels/LevelData.h"

#include "game/levels/HalvornLevelData.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "platform/engine/records/RecordTypes.h"

void LevelData::RegisterRecordTypes() {
    engine::RecordTypes::Register<HalvornLevelData, LevelData>("HalvornLevelData");
    engine::RecordTypes::Register<PoliceStoryLevelData, LevelData>("PoliceStoryLevelData");
}
