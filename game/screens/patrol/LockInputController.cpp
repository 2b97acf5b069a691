/*
 * Keeps a button and the cover image over it in step: blocked under a full cover, free under an
 * empty one. Config picks the state from the tool's unlock, and the LockInput forms and
 * UnlockInput change it later. Each of them stops a running drain first, so that an old cool-down
 * can't free a button that has just been blocked, and then sets both parts through Block.
 */
#include "game/screens/patrol/LockInputController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/facade/Zarrow.h"
#include "game/tools/ToolManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "sdk/services/Localisation/UITextWrapper.h"

void LockInputController::SetParts(const Parts& parts) {
    m_blockImage = parts.blockImage;
    m_tool = parts.tool;
    m_lockVisuals = parts.lockVisuals;
    m_button = parts.button;
    m_unlockLevel = parts.unlockLevel;
}

void LockInputController::Awake() { Config(); }

void LockInputController::Config() {
    StopDrain();
    const std::string toolID = m_tool ? m_tool->toolID : std::string();
    const bool unlocked = m_tool && ToolManager::HasToolUnlocked(toolID);
    if (auto* padlock = m_lockVisuals.Get()) padlock->SetActive(!unlocked);
    if (unlocked) {
        if (auto* level = m_unlockLevel.Get()) level->gameObject()->SetActive(false);
        Block(true, 0.0f);
        return;
    }
    Block(false, 1.0f);
    auto* level = m_unlockLevel.Get();
    if (!level) return;
    // A tool that no tool list names never unlocks, so it has no level to show.
    const int levelIndex = ToolManager::LevelUnlocked(toolID);
    level->gameObject()->SetActive(levelIndex != ToolManager::NEVER_UNLOCKED);
    // The index counts from zero and the label from one, so index 4 reads as level 5.
    if (levelIndex != ToolManager::NEVER_UNLOCKED)
        level->SetText(Zarrow::GetLocalisedText(LOCALISATION_LEVEL, levelIndex + 1));
}

void LockInputController::LockInput(float clearTime) {
    StopDrain();
    Block(false, 1.0f);
    // A cool-down of no length would divide by zero; it is over at once.
    if (clearTime <= 0.0f) {
        UnlockInput();
        return;
    }
    // On an inactive object no drain starts, and the block stands until a later call lifts it.
    if (gameObject()->activeInHierarchy()) m_drain = StartCoroutine(Drain(clearTime));
}

void LockInputController::LockInput() {
    StopDrain();
    Block(false, 1.0f);
}

void LockInputController::UnlockInput() {
    StopDrain();
    Block(true, 0.0f);
}

engine::Routine LockInputController::Drain(float clearTime) {
    float timer = 0.0f;
    while (timer <= clearTime) {
        // With a clearTime of 2 the fill is 0.75 after half a second and 0 at two seconds.
        if (auto* cover = m_blockImage.Get()) cover->SetFillAmount(1.0f - std::min(timer / clearTime, 1.0f));
        co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
    }
    // The routine is ending by itself, so its handle is dropped and a later StopDrain finds
    // nothing to stop.
    m_drain = {};
    Block(true, 0.0f);
}

void LockInputController::Block(bool interactable, float cover) {
    if (auto* button = m_button.Get()) button->SetInteractable(interactable);
    if (auto* image = m_blockImage.Get()) image->SetFillAmount(cover);
}

void LockInputController::StopDrain() {
    if (m_drain.IsValid()) StopCoroutine(std::exchange(m_drain, {}));
}
