/*
 * Hides the level-complete screen on waking and shows it when the capture's completion event
 * fires; a missing screen is simply skipped.
 */
#include "game/modes/cpi/CPICanvas.h"

#include "game/modes/cpi/CPICompletedEvent.h"
#include "platform/engine/GameObject.h"

void CPICanvas::Awake() {
    ShowLevelCompleteScreen(false);
    m_levelComplete = CPICompletedEvent::CPILevelComplete().Subscribe([this] { ShowLevelCompleteScreen(true); });
}

void CPICanvas::OnDestroy() { m_levelComplete.Reset(); }

void CPICanvas::ShowLevelCompleteScreen(bool show) {
    if (m_levelCompleteScreen) m_levelCompleteScreen->SetActive(show);
}
