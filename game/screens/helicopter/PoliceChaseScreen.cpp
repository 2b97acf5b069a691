/*
 * Drives the chase screen from three gameplay events and two button presses, each of which only
 * switches parts on or off or passes the result on. Awake subscribes, Start sets the opening
 * layout, and OnDestroy drops the subscriptions. The road-block press announces the end of the
 * chase, and the caught event then opens the way to the continue button.
 */
#include "game/screens/helicopter/PoliceChaseScreen.h"

#include "game/audio/AudioPlayer.h"
#include "game/audio/GameAudio.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/screens/helicopter/VIPFTUEDisplay.h"
#include "platform/engine/ui/Image.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    // A part that was not set or has been destroyed is passed over, so handlers need no checks of
    // their own.
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void PoliceChaseScreen::SetParts(const Parts& parts) {
    m_fill = parts.fill;
    m_start = parts.start;
    m_end = parts.end;
    m_roadBlock = parts.roadBlock;
    m_continue = parts.continueButton;
}

void PoliceChaseScreen::Awake() {
    m_updateCrossHair = GameplayEvents::UpdateCrossHair().Subscribe([this](float value) {
        // The event's value goes to the image as it comes, with no scaling or clamping here.
        if (engine::ui::Image* fill = m_fill.Get()) fill->SetFillAmount(value);
    });
    m_roadBlockReady = GameplayEvents::RoadBlockReady().Subscribe([this] {
        // The button's appearance and the reticule sound share this one event, so they come
        // together.
        SetShown(m_roadBlock, true);
        GameAudio::HeliReticule();
    });
    m_suspectCaught = GameplayEvents::SuspectCaught().Subscribe([this] { SetShown(m_continue, true); });
}

void PoliceChaseScreen::Start() {
    VIPFTUEDisplay::Show({});
    // Start sets each part explicitly, so the opening layout does not depend on how the template
    // left them.
    if (engine::ui::Image* fill = m_fill.Get()) fill->SetFillAmount(0.0f);
    SetShown(m_start, true);
    SetShown(m_end, false);
    SetShown(m_roadBlock, false);
    SetShown(m_continue, false);
}

void PoliceChaseScreen::OnDestroy() {
    // The handlers capture this screen, so they are released before the base class tears down.
    m_updateCrossHair.Reset();
    m_roadBlockReady.Reset();
    m_suspectCaught.Reset();
    GameScreen::OnDestroy();
}

void PoliceChaseScreen::OnRoadBlockPressed() {
    SetShown(m_start, false);
    SetShown(m_end, true);
    SetShown(m_roadBlock, false);
    // Sent after the groups are switched, so listeners that react at once find the end layout in
    // place.
    GameplayEvents::SendPoliceChaseEndedEvent();
    GameAudio::Roadblock();
}

void PoliceChaseScreen::OnContinuePressed() {
    SetShown(m_end, false);
    // The background channel is stopped before the click sound plays.
    Zarrow::StopSFX(static_cast<int>(AudioPlayer::Channels::CHANNEL_BACKGROUND));
    AudioPlayer::Play(AudioPlayer::Sounds::MENU_NEUTRAL_CHOICE);
    // The result is dropped on purpose; without a game manager the press only changes the display
    // and the sound.
    if (GameManager::Exist()) (void)GameManager::Instance()->CompleteStage(false);
}
