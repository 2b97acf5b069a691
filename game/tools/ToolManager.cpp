#include "game/tools/ToolManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/save/BucketGameplay.h"

bool ToolManager::HasToolUnlocked(std::string_view toolType) {
    const std::vector<std::string> unlocked = BucketGameplay::GetToolsUnlocked({});
    return std::find(unlocked.begin(), unlocked.end(), toolType) != unlocked.end();
}
