#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/flavour/FlavorTextData.h"
#include "game/modes/MinigameData.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

// The licence check's play-mode data: which licence entries show at which levels, their intro
// texts and the feedback texts.
struct PassportCheckData : MinigameData {
    // The entries of a driving licence; driver assets name their wrong entries with it.
    enum class PassportItem : std::int32_t { NAME, AGE, PHOTO, YEAR, FLAG };

    struct PassportCheckStruct {
        std::vector<PassportItem> shownItems;
        int minLevel = 0;
        int maxLevel = 0;
        ZR_FIELDS(shownItems, minLevel, maxLevel)
    };
    struct PassportIntro {
        std::vector<std::string> introKeys;  // localisation keys
        std::vector<PassportItem> items;
        ZR_FIELDS(introKeys, items)
    };

    std::vector<PassportCheckStruct> passportCheckStructs;
    std::vector<PassportIntro> passportIntros;
    engine::ResourceRef<FlavorTextData> goodFlavorTextData;
    engine::ResourceRef<FlavorTextData> wrongInformationFlavorTextData;
    engine::ResourceRef<FlavorTextData> badFlavorTextData;

    ZR_FIELDS_WITH_BASE(MinigameData, passportCheckStructs, passportIntros, goodFlavorTextData,
                        wrongInformationFlavorTextData, badFlavorTextData)
};
