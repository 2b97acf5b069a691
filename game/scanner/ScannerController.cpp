/*
 * Holds the scanner's scene parts, tuning and steering offset, and answers queries about its
 * state, target plate and progress. The setters only store what they are given, so they can be
 * called in any order. The control methods write the steering offset, while the queries read the
 * state machine, the plate reference and the fill bar without changing them.
 */
#include "game/scanner/ScannerController.h"

#include <utility>

#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "sdk/core/UI/AnimatorHelper.h"

ScannerController::ScannerController() = default;
ScannerController::~ScannerController() = default;

void ScannerController::SetScannerBox(engine::Transform* box) noexcept { m_scannerBox = box; }
void ScannerController::SetScannerImage(engine::Transform* fillBar) noexcept { m_scannerImage = fillBar; }
void ScannerController::SetNumberPlateDisplay(NumberPlate* display) noexcept { m_numberPlate = display; }
void ScannerController::SetLayers(engine::LayerMask plateLayers, engine::LayerMask carLayers) noexcept {
    m_raycastLayer = plateLayers;
    m_carRayCastLayer = carLayers;
}
void ScannerController::SetColours(engine::Color hittingPlate, engine::Color notHittingPlate) noexcept {
    m_hittingPlate = hittingPlate;
    m_notHittingPlate = notHittingPlate;
}
void ScannerController::SetFadeTime(float seconds) noexcept { m_fadeTime = seconds; }
// Taken by value and moved, so a caller that passes a temporary pays for no copy; the same holds
// for the haptics curve below.
void ScannerController::SetVisuals(ScannerVisuals visuals) { m_visuals = std::move(visuals); }
void ScannerController::SetHapticsTimer(engine::AnimationCurve curve) { m_hapticsTimer = std::move(curve); }
void ScannerController::SetPlayerCar(PlayerCar* playerCar) noexcept { m_playerCar = playerCar; }
void ScannerController::SetScannerPosition(engine::GameObject* anchor) noexcept { m_scannerPosition = anchor; }

void ScannerController::StartScanning() {}
void ScannerController::ActivateScanner() {}
void ScannerController::EnableScanner() {}
void ScannerController::DeActivateScanner() {}
void ScannerController::StopScanningCar(Callback /*onComplete*/) {}
void ScannerController::StopScanningCarWithFollow(Callback /*onComplete*/) {}
void ScannerController::ResetScanner() {}
void ScannerController::ReturnToSearching() {}

// Replaces the stored offset rather than adding to it: after (1, 0) and then (0, 2) the input is
// (0, 2).
void ScannerController::ControlChanged(engine::Vector2 offset) { m_input = offset; }
void ScannerController::ControlStop() {
    m_input = engine::Vector2(0.0f);
    // The previous offset is cleared along with the current one, so nothing of a finished drag
    // remains in either field.
    m_lastInput = engine::Vector2(0.0f);
}
void ScannerController::ControlStart() { m_input = engine::Vector2(0.0f); }

ScannerController::ScannerStates ScannerController::CurrentState() const noexcept {
    // The state machine hands back its state as a plain value, so its numbering must stay in step
    // with ScannerStates.
    return static_cast<ScannerStates>(m_stateMachine.GetState());
}
NumberPlate* ScannerController::TargetNumberPlate() const noexcept { return m_targetNumberPlate.Get(); }
float ScannerController::ScanProgress() const noexcept {
    // Progress is not kept in a field of its own: it is the fill bar's horizontal scale, so
    // rescaling the bar changes the result. Without a bar it reads 0.
    return m_scannerImage ? m_scannerImage->localScale().x : 0.0f;
}

void ScannerController::Awake() {}
void ScannerController::Start() {}
void ScannerController::Update() {}
void ScannerController::LateUpdate() {}
void ScannerController::OnDestroy() {}
