/*
 * Passes the call up to a LevelRoot above it, if there is one.
 */
#include "game/modes/story/WastedPanelCountdown.h"

#include "game/modes/story/LevelRoot.h"
#include "platform/engine/GameObject.h"

void WastedPanelCountdown::Anim_RestartLevel() {
    if (auto* root = GetComponentInParent<LevelRoot>()) root->WastedSignalReceived();
}
