/*
 * Shows the taser hint until the first press, records that it was seen, and sends the fired event
 * when the button is pressed.
 */
#include "game/screens/story/PanelTaser.h"

#include "game/events/GameplayEvents.h"
#include "game/facade/ZRInput.h"
#include "game/facade/Zarrow.h"
#include "game/save/BucketGameplay.h"

namespace {

constexpr int PRIMARY_POINTER = 0;

}  // namespace

void PanelTaser::Awake() {
    m_ftueActive = !BucketGameplay::GetTaserFtueShown(false);
    if (engine::GameObject* hint = m_ftue.Get()) hint->SetActive(m_ftueActive);
}

void PanelTaser::Update() {
    // Any press counts, one on the fire button included.
    if (!m_ftueActive || !ZRInput::GetMouseButtonDown(PRIMARY_POINTER)) return;
    m_ftueActive = false;
    if (engine::GameObject* hint = m_ftue.Get()) hint->SetActive(false);
    // The mark must be set before the save that is to keep it.
    BucketGameplay::SetTaserFtueShown(true);
    Zarrow::Save();
}

void PanelTaser::Button_Shoot() { GameplayEvents::SendTaserFiredEvent(); }
