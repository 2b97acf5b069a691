/*
 * Describes the licence check's content as plain data that PassportCheckMinigame loads as a
 * resource and reads. The members are named again in the ZR_FIELDS lists, so a member added,
 * removed or renamed must be changed there too.
 */
#pragma once

#include <vector>

#include "game/common/PassportItem.h"
#include "game/flavour/FlavorTextData.h"
#include "game/modes/MinigameData.h"
#include "game/patrol/drivers/PassportIntro.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

// The licence check's play-mode data: which licence entries show at which levels, their intro
// texts and the feedback texts.
struct PassportCheckData : MinigameData {
    using PassportItem = ::PassportItem;
    using PassportIntro = ::PassportIntro;

    struct PassportCheckStruct {
        std::vector<PassportItem> shownItems;
        // Both ends belong to the range: 3 to 5 covers levels 3, 4 and 5, and the defaults cover
        // level 0 alone.
        int minLevel = 0;
        int maxLevel = 0;
        ZR_FIELDS(shownItems, minLevel, maxLevel)
    };

    // Ranges may overlap, and then the last match wins, so the order matters.
    std::vector<PassportCheckStruct> passportCheckStructs;
    std::vector<PassportIntro> passportIntros;
    engine::ResourceRef<FlavorTextData> goodFlavorTextData;
    engine::ResourceRef<FlavorTextData> wrongInformationFlavorTextData;
    engine::ResourceRef<FlavorTextData> badFlavorTextData;

    ZR_FIELDS_WITH_BASE(MinigameData, passportCheckStructs, passportIntros, goodFlavorTextData,
                        wrongInformationFlavorTextData, badFlavorTextData)
};
