/*
 * Sets a tool's padlock and level label once, when the component starts, from the tool manager's
 * answers for the stored tool name. SetParts must run before Start, and nothing here refreshes the
 * badge after a later unlock.
 */
#include "game/screens/patrol/ToolLock.h"

#include <utility>

#include "game/facade/Zarrow.h"
#include "game/screens/patrol/LockInputController.h"
#include "game/tools/ToolManager.h"
#include "sdk/services/Localisation/UITextWrapper.h"

void ToolLock::SetParts(engine::GameObject* lock, std::string tool, UITextWrapper* levelText) {
    m_lock = lock;
    m_tool = std::move(tool);
    m_levelText = levelText;
}

void ToolLock::Start() {
    if (auto* lock = m_lock.Get()) lock->SetActive(!ToolManager::HasToolUnlocked(m_tool));
    auto* text = m_levelText.Get();
    if (!text) return;
    // A tool that no tool list names never unlocks, so it has no level to show.
    const int level = ToolManager::LevelUnlocked(m_tool);
    text->gameObject()->SetActive(level != ToolManager::NEVER_UNLOCKED);
    // The index goes into the text without adding one: a tool that opens at index 3 passes 3.
    if (level != ToolManager::NEVER_UNLOCKED)
        text->SetText(Zarrow::GetLocalisedText(LockInputController::LOCALISATION_LEVEL, level));
}
