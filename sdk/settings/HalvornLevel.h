#pragma once

#include <string>
#include <vector>

#include "platform/engine/records/Reflection.h"
#include "sdk/settings/FirebaseScriptableObject.h"
#include "sdk/settings/SettingAccessors.h"

namespace ZRFirebase {

// The backend record of one level, a settings object named by its level id under "Levels".
class HalvornLevel : public SettingsObject<HalvornLevel> {
    bool isRobberLevel = false;
    bool isVIPLevel = false;
    bool isMoneyTruckLevel = false;
    std::string category;
    std::string levelType;
    std::string clientID;
    std::vector<std::string> stageIDs;

public:
    ZR_FIELDS(isRobberLevel, isVIPLevel, isMoneyTruckLevel, category, levelType, clientID, stageIDs)
    ZR_SETTING(IsRobberLevel, isRobberLevel)
    ZR_SETTING(IsVIPLevel, isVIPLevel)
    ZR_SETTING(IsMoneyTruckLevel, isMoneyTruckLevel)
    ZR_SETTING(Category, category)
    ZR_SETTING(LevelType, levelType)
    ZR_SETTING(ClientID, clientID)
    ZR_SETTING(StageIDs, stageIDs)
};

}  // namespace ZRFirebase
