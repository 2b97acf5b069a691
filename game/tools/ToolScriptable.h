#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/MediaAssets.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

// One patrol tool as authored under "Tools/": its id, its icon and pop-up animation, and the
// localisation keys of its name and description.
struct ToolScriptable {
    static constexpr std::string_view FOLDER = "Tools";

    std::string toolID;
    engine::ResourceRef<engine::Sprite> icon;
    std::vector<engine::ResourceRef<engine::Sprite>> animation;
    std::string unlockText;
    std::string descriptionKey;

    ZR_FIELDS(toolID, icon, animation, unlockText, descriptionKey)
};
