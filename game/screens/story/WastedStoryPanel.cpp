/*
 * Guards both buttons with one shared flag that is never cleared here, so a panel passes on a
 * single press in its lifetime.
 */
#include "game/screens/story/WastedStoryPanel.h"

#include "game/modes/story/LevelRoot.h"
#include "game/screens/popups/PopUpFadeTransition.h"

bool WastedStoryPanel::TakeInput() {
    if (m_givenInput) return false;
    m_givenInput = true;
    return true;
}

void WastedStoryPanel::Button_Continue() {
    if (!TakeInput()) return;
    PopUpFadeTransition::FadeThrough(PopUpFadeTransition::PATH, [] {
        // The root is looked up when the callback runs, not at the press, in case it has gone by
        // then.
        if (LevelRoot* root = LevelRoot::Instance()) root->ContinueLevel();
    });
}

void WastedStoryPanel::Button_RestartLevel() {
    if (!TakeInput()) return;
    PopUpFadeTransition::FadeThrough(PopUpFadeTransition::PATH, [] {
        if (LevelRoot* root = LevelRoot::Instance()) root->FailLevel();
    });
}
