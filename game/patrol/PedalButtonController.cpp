/*
 * Turns presses, joystick drags and game events into a pressed state and a fade direction, which
 * Update applies frame by frame. Requests to show the pedal meet in FadeIn, which acts only if
 * m_showButton is set; Start decides that flag from the level, and a driver let go can set it
 * later. Hiding mostly means deactivating the object, which stops Update, so code that hides or
 * shows the pedal must handle the release and the alpha itself.
 */
#include "game/patrol/PedalButtonController.h"

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/save/BucketGameplay.h"
#include "kit/Controls/VirtualJoystick.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace {

// Robber and VIP levels are the ones without interaction; without a game manager there is no such level.
bool CanUserInteract() { return !GameManager::Exist() || GameManager::Instance()->CanUserInteract(); }

bool PrimaryPointerHeld() { return engine::Input::GetMouseButton(0); }

}  // namespace

void PedalButtonController::SetVisuals(engine::ui::CanvasGroup* canvasGroup, AnimatorHelper* animatorHelper,
                                       engine::GameObject* ftueHand) {
    m_canvasGroup = canvasGroup;
    m_animatorHelper = animatorHelper;
    m_ftueHand = ftueHand;
}

void PedalButtonController::Awake() {
    // Subscribed from Awake to OnDestroy rather than while enabled, because these events must
    // reach the pedal while its object is inactive: they are what brings it back.
    m_scannerStartedSub = GameplayEvents::ScannerStarted().Subscribe([this] { OnScannerStarted(); });
    m_scannerStoppedSub = GameplayEvents::ScannerStopped().Subscribe([this] { FadeIn(); });
    m_decisionSub = GameplayEvents::UIButtonPressEvent().Subscribe(
        [this](PlayerChoice choice, MinigameType type) { OnDecision(choice, type); });
    m_shopSub = ZRGameplay::ObjectCustomisationEvents::ObjectCustomisationScreenShown().Subscribe(
        [this](bool shown) { OnShopShown(shown); });
}

void PedalButtonController::OnDestroy() {
    m_scannerStartedSub = {};
    m_scannerStoppedSub = {};
    m_decisionSub = {};
    m_shopSub = {};
}

// Starting from 0 makes a reactivated pedal fade in instead of appearing at its old alpha.
void PedalButtonController::OnEnable() { m_savedAlpha = 0.0f; }

void PedalButtonController::Start() {
    m_joystick = gameObject()->GetComponent<ZRGameplay::VirtualJoystick>();
    if (auto* joystick = m_joystick.Get()) joystick->RegisterControllable(this, false);
    m_showButton = ZRCore::Umbrella::GameCoreAccess::CurrentLevel() >= FTUE_LEVEL;
    if (CanUserInteract()) {
        // Overrides the level test above; on such a level OnDecision sets the flag later.
        m_showButton = false;
        gameObject()->SetActive(false);
    } else if (m_showButton) {
        FadeIn();
        m_hasSeenFTUE = BucketGameplay::GetPedalFtue(false);
        if (auto* hand = m_ftueHand.Get()) hand->SetActive(!m_hasSeenFTUE);
    } else {
        gameObject()->SetActive(false);
    }
}

void PedalButtonController::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // At the default speed of 2 a full fade takes half a second; a frame of 0.02 seconds moves the
    // alpha by 0.04.
    m_savedAlpha += m_shouldFade ? -m_fadeSpeed * deltaTime : m_fadeSpeed * deltaTime;
    if (m_buttonIsPressed) {
        m_hapticTimer += deltaTime;
        if (m_hapticTimer > HAPTIC_ACCELERATE_TIME) {
            Zarrow::TriggerHaptics(Zarrow::HapticType::LIGHT);
            // Subtracting keeps the remainder, so the pulses hold their average pace: at 0.52 one
            // is sent and 0.02 carries over. A long frame still sends only one.
            m_hapticTimer -= HAPTIC_ACCELERATE_TIME;
        }
    }
    // Clamping the stored value, not just the one shown, lets a change of direction take effect at
    // once instead of first working off an overshoot.
    m_savedAlpha = engine::Mathf::Clamp01(m_savedAlpha);
    if (auto* canvasGroup = m_canvasGroup.Get()) canvasGroup->SetAlpha(m_savedAlpha);
    // Polled here instead of waiting for a pointer-up on the pedal, so a finger that slid off it
    // still lets go.
    if (engine::Input::GetMouseButtonUp(0) && m_buttonIsPressed) Release();
}

void PedalButtonController::OnPointerDown(const engine::ui::PointerEventData& /*eventData*/) {
    // Keeps a second press during a hold from raising the accelerator event again.
    if (m_buttonIsPressed) return;
    m_buttonIsPressed = true;
    GameplayEvents::SendAcceleratorPressedEvent();
    PlayAnimation(ANIM_PEDALBUTTON_PRESSED);
    if (!m_hasSeenFTUE) {
        m_hasSeenFTUE = true;
        BucketGameplay::SetPedalFtue(true);
        if (auto* hand = m_ftueHand.Get()) hand->SetActive(false);
    }
}

void PedalButtonController::ControlStart() { m_shouldFade = true; }

void PedalButtonController::ControlChanged(engine::Vector2 /*offset*/) {}

void PedalButtonController::ControlStop() { FadeIn(); }

void PedalButtonController::FadeIn() {
    // A scan's end raises ScannerStopped twice; the pedal comes back on the second.
    if (m_scannerStarted) {
        m_scannerStarted = false;
        return;
    }
    if (!m_showButton) return;
    gameObject()->SetActive(true);
    // With the pointer down the fade direction stays as it was; it takes a later call, with the
    // pointer up, to start the fade in.
    if (!PrimaryPointerHeld()) m_shouldFade = false;
}

void PedalButtonController::OnScannerStarted() {
    // Sent whether or not the pedal is held, and before the object goes inactive, since Update can
    // no longer notice the pointer's release after that.
    GameplayEvents::SendAccelertorReleasedEvent();
    m_scannerStarted = true;
    gameObject()->SetActive(false);
    m_savedAlpha = 0.0f;
}

void PedalButtonController::OnDecision(PlayerChoice choice, MinigameType type) {
    if (choice != PlayerChoice::LET_GO || type != MinigameType::PATROL) return;
    if (m_showButton || ZRCore::Umbrella::GameCoreAccess::CurrentLevel() < FTUE_LEVEL) return;
    // Must come before FadeIn, which returns early without it. If a scan start is still pending,
    // this call is the one FadeIn swallows, and the next request shows the pedal.
    m_showButton = true;
    FadeIn();
}

void PedalButtonController::OnShopShown(bool shown) {
    // Opening the shop counts as letting go; the real pointer release afterwards finds the pedal
    // unpressed and sends nothing more.
    if (shown && m_buttonIsPressed) Release();
}

void PedalButtonController::Release() {
    m_buttonIsPressed = false;
    // Cleared so that the next hold waits the full half second before its first pulse.
    m_hapticTimer = 0.0f;
    GameplayEvents::SendAccelertorReleasedEvent();
    PlayAnimation(ANIM_PEDALBUTTON_RELEASED);
}

void PedalButtonController::PlayAnimation(std::string_view state) const {
    if (auto* helper = m_animatorHelper.Get()) helper->Play(state);
}
