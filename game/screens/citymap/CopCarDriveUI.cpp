/*
 * Turns the button's press and release into events and a held flag, which Update uses to time the
 * haptics.
 */
#include "game/screens/citymap/CopCarDriveUI.h"

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "platform/engine/Time.h"

void CopCarDriveUI::Button_OnAccelerateDown() {
    m_acceleratorDown = true;
    // Restarted on each press, so the first tick comes a full interval after it.
    m_hapticsTimer = 0.0f;
    GameplayEvents::SendAcceleratorIsDownEvent(true);
}

void CopCarDriveUI::Button_OnAccelerateUp() {
    m_acceleratorDown = false;
    GameplayEvents::SendAcceleratorIsDownEvent(false);
}

void CopCarDriveUI::Update() {
    if (!m_acceleratorDown) return;
    m_hapticsTimer += engine::Time::deltaTime();
    if (m_hapticsTimer < HAPTICS_FREQUENCY) return;
    // Subtracting keeps the overshoot, which holds the average rate steady: at 0.36 s a tick fires
    // and 0.01 s carries over.
    m_hapticsTimer -= HAPTICS_FREQUENCY;
    Zarrow::TriggerHaptics(Zarrow::HapticType::LIGHT);
}
