#pragma once

#include "kit/ObjectCustomisation/ObjectCustomisationItemData.h"
#include "platform/engine/records/Reflection.h"

// The game's cosmetic item.
struct ProjectObjectCustomisationItemData : ZRGameplay::ObjectCustomisationItemData {
    bool isChrome = false;  // a chrome finish

    // Lets item files name this type ("$type": "ProjectObjectCustomisationItemData").
    static void RegisterRecordType();

    ZR_FIELDS_WITH_BASE(ZRGameplay::ObjectCustomisationItemData, isChrome)
};
