#pragma once

#include <string>
#include <vector>

#include "game/levels/Decision.h"
#include "game/levels/LevelData.h"
#include "game/themes/data/LightingScriptable.h"
#include "kit/Levels/SceneReference.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

// A first-person story level: its scenes, lighting, messages and one decision per stage.
struct PoliceStoryLevelData : LevelData {
    SceneReference chaseScene;
    SceneReference policeScene;  // the scene of the story play mode
    engine::ResourceRef<LightingScriptable> lightingData;
    bool isNightTime = false;
    float playerStartDistance = 10.0f;
    float levelSpeedMultiplier = 1.0f;
    std::string dispatchText;
    std::string dispatchTextLocalisedKey;
    std::string caseSolvedText;
    std::string caseSolvedLocalisedKey;
    std::string localisationKeyPrefix = "NOT SET";
    std::vector<Decision> decisionsList;  // one per stage, in stage order

    [[nodiscard]] float GetLevelSpeedMultiplier() const noexcept { return levelSpeedMultiplier; }
    // The dispatch and case-solved messages in the player's language.
    [[nodiscard]] std::string GetLocalisedDispatchText() const;
    [[nodiscard]] std::string GetLocallisedCaseSolvedText() const;

    ZR_FIELDS_WITH_BASE(LevelData, chaseScene, policeScene, lightingData, isNightTime, playerStartDistance,
                        levelSpeedMultiplier, dispatchText, dispatchTextLocalisedKey, caseSolvedText,
                        caseSolvedLocalisedKey, localisationKeyPrefix, decisionsList)
};
