/*
 * Decides which tools become unlocked, saves their ids and holds back the level-complete callback
 * while unlock pop-ups are open. TryUnlockTool walks the backend records and passes due tools to
 * Unlock, which counts each new pop-up; closing one comes back through PopupComplete. Once none is
 * left, RunCompleteFlow releases the callback. Unlock edits a copy of the saved list and writes it
 * back at the end.
 */
#include "game/tools/ToolManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/facade/Zarrow.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/Ref.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

std::vector<ZRVorna::ToolServerData> CurrentToolData() {
    const auto settings = Zarrow::GetGameSettings();
    return settings ? settings->halvornGameSettings.toolSettings.toolData : std::vector<ZRVorna::ToolServerData>{};
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool ToolManager::HasToolUnlocked(std::string_view toolType) {
    return Contains(BucketGameplay::GetToolsUnlocked({}), toolType);
}

void ToolManager::Start() {
    for (const Tool& tool : m_unlockedFromTheStart) (void)Unlock(tool, false);
}

bool ToolManager::Unlock(const Tool& toolType, bool showPopUp) {
    if (!toolType) {
        ZRCore::Debugging::Debugger::Error("ToolManager: a missing tool cannot be unlocked");
        return false;
    }
    // Without the bucket there is no list to add to, and nothing is stored.
    if (!BucketGameplay::GetBucket()) return false;
    std::vector<std::string> unlocked = BucketGameplay::GetToolsUnlocked({});
    const bool isNew = !Contains(unlocked, toolType->toolID);
    if (isNew) {
        unlocked.push_back(toolType->toolID);
        if (showPopUp) {
            // Counted before the opener runs, so a pop-up that completes inside that call brings
            // the count back to 0 and not to -1.
            ++m_popupsWaitingFor;
            // The reference is tested when the pop-up closes, so a manager that is gone by then is
            // not called.
            const auto onClosed = [self = engine::Ref<ToolManager>(this)] {
                if (self) self->PopupComplete();
            };
            if (!s_openUnlockPopUp || !s_openUnlockPopUp(toolType, onClosed)) {
                // A pop-up that cannot open is never closed by the player, so it counts as done now
                // and the level-complete flow does not wait for it forever.
                ZRCore::Debugging::Debugger::Error("ToolManager: the unlock pop-up of " + toolType->toolID +
                                                   " could not open");
                --m_popupsWaitingFor;
            }
        }
    }
    BucketGameplay::SetToolsUnlocked(unlocked);
    return isNew;
}

void ToolManager::TryUnlockTool(int levelIndex, const std::function<void()>& onComplete) {
    m_onCompleteFlow = onComplete;
    bool unlockedAny = false;
    for (const ZRVorna::ToolServerData& record : CurrentToolData()) {
        // A tool due at level 5 is skipped at 4 and reaches Unlock at 5 and later levels, where
        // the saved list keeps its pop-up from showing again.
        if (levelIndex < record.levelUnlockedOn) continue;
        if (const Tool tool = GetToolDataFromClientID(record.clientID)) unlockedAny |= Unlock(tool, true);
    }
    // The flow goes on from the last pop-up's completion, unless no pop-up is still open.
    if (!unlockedAny || m_popupsWaitingFor <= 0) RunCompleteFlow();
}

int ToolManager::LevelUnlocked(std::string_view tool) {
    for (const ZRVorna::ToolServerData& record : CurrentToolData())
        if (record.clientID == tool) return record.levelUnlockedOn;
    return NEVER_UNLOCKED;
}

ToolManager::Tool ToolManager::GetToolDataFromClientID(std::string_view clientID) const {
    const auto found = std::find_if(m_tools.begin(), m_tools.end(),
                                    [clientID](const Tool& tool) { return tool && tool->toolID == clientID; });
    return found != m_tools.end() ? *found : nullptr;
}

void ToolManager::PopupComplete() {
    // With two pop-ups open, the first closing takes the count from 2 to 1 and waits; the second
    // reaches 0 and runs the flow.
    --m_popupsWaitingFor;
    if (m_popupsWaitingFor <= 0) RunCompleteFlow();
}

void ToolManager::RunCompleteFlow() {
    // Emptied before the call, so a flow that calls TryUnlockTool again does not lose the new
    // callback.
    if (auto flow = std::exchange(m_onCompleteFlow, {})) flow();
}
