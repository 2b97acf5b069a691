#pragma once

#include <string>
#include <vector>

#include "platform/engine/records/Reflection.h"
#include "sdk/settings/FirebaseScriptableObject.h"
#include "sdk/settings/SettingAccessors.h"

namespace ZRFirebase {

// The settings object "LevelOrder" under "Levels": the level ids in play order.
class LevelOrder : public SettingsObject<LevelOrder> {
    std::vector<std::string> orderedLevelIDs;

public:
    static constexpr const char* NAME = "LevelOrder";
    // Also the sub-directory of every level's own settings object.
    static constexpr const char* SUB_DIRECTORY = "Levels";

    ZR_FIELDS(orderedLevelIDs)
    ZR_SETTING(OrderedLevelIDs, orderedLevelIDs)
};

}  // namespace ZRFirebase
