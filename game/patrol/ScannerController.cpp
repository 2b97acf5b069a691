/*
 * Lets the player aim a scanner at number plates, fills a bar while one plate is held in the beam,
 * and hands the scanned car over for a decision. A state machine carries this from SEARCHING
 * through SCANNING to SCANNED, while WAITING leaves the scanner idle. The target plate is the
 * thread between the steps: SearchingUpdate sets it, and the scan, the hand-over and the decisions
 * all reach the driver through it. Two flags gate a new scan: m_canScan and m_isFadedOut. Events
 * for the accelerator, the shop and the decision buttons push the machine from outside.
 */
#include "game/patrol/ScannerController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/audio/AudioPlayer.h"
#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/ZRInput.h"
#include "game/facade/Zarrow.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/maths/MathHelper.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/drivers/Driver.h"
#include "game/progression/ProgressionManager.h"
#include "game/tools/ToolManager.h"
#include "kit/Controls/VirtualJoystick.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/VornaGameSettings.h"

using engine::Vector2;
using engine::Vector3;
using engine::VectorMath;
using States = ScannerController::ScannerStates;

namespace {

const GameplaySettings& Settings() { return GameplaySettings::Instance(); }

// Below this squared length the car check found nothing.
constexpr float NO_HIT_SQR_DISTANCE = 1e-10f;
// Below this length the aim has no direction.
constexpr float MIN_AIM_LENGTH = 1e-5f;
constexpr const char* MONEY_REWARD_CONTEXT = "none";
constexpr const char* MONEY_REWARD_TYPE = "collect";

bool IsDriverOfKind(const Driver* driver, DriverData::SpecialDrivers kind) {
    return driver && driver->specialDriver() == kind;
}

// A driver without any crimes counts as good too, since none_of is true for an empty range.
bool HasOnlyGoodCrimes(const Driver& driver) {
    return std::none_of(driver.crimes().begin(), driver.crimes().end(), [](const Crime& crime) {
        return crime.crimeType == CrimeType::NEUTRAL || crime.crimeType == CrimeType::BAD;
    });
}

// Null when the game core or its bank is absent; the caller then pays nothing and carries on.
ZRGameCore::Bank::BaseBank* Bank() {
    const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
    return gameCore && gameCore->Bank() ? gameCore->Bank()->BaseBank() : nullptr;
}

void SetXScale(engine::Transform* transform, float x) {
    if (!transform) return;
    Vector3 scale = transform->localScale();
    scale.x = x;
    transform->SetLocalScale(scale);
}

}  // namespace

ScannerController::ScannerController() = default;
ScannerController::~ScannerController() = default;

// ---- Scene values ---------------------------------------------------------------------------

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
void ScannerController::SetVisuals(ScannerVisuals visuals) { m_visuals = std::move(visuals); }
void ScannerController::SetHapticsTimer(engine::AnimationCurve curve) { m_hapticsTimer = std::move(curve); }
void ScannerController::SetPlayerCar(PlayerCar* playerCar) noexcept { m_playerCar = playerCar; }
void ScannerController::SetScannerPosition(engine::GameObject* anchor) noexcept { m_scannerPosition = anchor; }

// ---- Operations of the patrol ---------------------------------------------------------------

void ScannerController::StartScanning() { StartCoroutine(FadeScanner(0.0f, 1.0f, [this] { ReturnToSearching(); })); }

void ScannerController::ActivateScanner() {
    // Acts only from WAITING, so releasing the accelerator during a scan or a hand-over does not
    // throw that state away.
    if (!m_canScan || !m_stateMachine.IsState(States::WAITING)) return;
    m_stateMachine.SetState(States::SEARCHING);
    m_shouldScannerBeActive = true;
}

void ScannerController::EnableScanner() {
    // Set first, because ActivateScanner refuses to act without it. Outside WAITING this flag is
    // all that changes.
    m_canScan = true;
    ActivateScanner();
}

void ScannerController::DeActivateScanner() {
    if (m_isFadedOut) return;
    StopScanningCar({});
    // Set at once and not only when the fade ends, so another accelerator press during the fade
    // returns early and SearchingUpdate takes no plate meanwhile.
    m_isFadedOut = true;
    StartCoroutine(FadeScanner(1.0f, 0.0f, [this] { m_isFadedOut = true; }));
    // Requested after the stop, so WAITING wins over the stop's SEARCHING.
    m_stateMachine.SetState(States::WAITING);
    m_shouldScannerBeActive = false;
}

void ScannerController::StopScanningCar(Callback onComplete) {
    GameplayEvents::SendScannerStoppedEvent();
    m_stateMachine.SetState(States::SEARCHING);
    GameplayEvents::SendToggleUpgradeButtons(true);
    HidePlateDisplay();
    // The outro starts where the interrupted animation left off: with 30% of the intro played it
    // begins at 0.7, so only its last 30% runs. Once the intro has played fully, the outro runs
    // from 0.
    const float playedTime = m_animatorHelper ? m_animatorHelper->GetCurrentStateNormalisedTime(0) : 0.0f;
    PlayOutro(1.0f - engine::Mathf::Clamp01(playedTime), std::move(onComplete));
    // The pedal ignores the first stop after a start and shows itself again on this second one.
    GameplayEvents::SendScannerStoppedEvent();
}

void ScannerController::StopScanningCarWithFollow(Callback onComplete) {
    // Unlike StopScanningCar this goes to WAITING, leaves the upgrade buttons as they are and
    // plays the whole outro. The target plate is kept, because the decision that follows still
    // needs its driver.
    m_stateMachine.SetState(States::WAITING);
    HidePlateDisplay();
    PlayOutro(0.0f, std::move(onComplete));
    GameplayEvents::SendScannerStoppedEvent();
}

void ScannerController::ResetScanner() {
    // Holds off the next scan until AllowScanNextFrame has waited TIME_SCANCOOLDOWN seconds.
    // Without it, a button still held down could start a scan on the very next search.
    m_canScan = false;
    GameplayEvents::SendToggleUpgradeButtons(true);
    m_stateMachine.SetState(States::SEARCHING);
    StartCoroutine(AllowScanNextFrame());
}

void ScannerController::ReturnToSearching() {
    GameplayEvents::SendToggleUpgradeButtons(true);
    m_stateMachine.SetState(States::SEARCHING);
}

// ---- The joystick ---------------------------------------------------------------------------

void ScannerController::ControlChanged(Vector2 offset) { m_input = offset; }

void ScannerController::ControlStop() {
    // Both values are cleared together. If only the input were, an offset of 0.5 at release would
    // give a delta of -0.5 in the next Update and swing the aim back.
    m_input = Vector2(0.0f);
    m_lastInput = Vector2(0.0f);
}

void ScannerController::ControlStart() { m_input = Vector2(0.0f); }

// ---- Reads ----------------------------------------------------------------------------------

States ScannerController::CurrentState() const noexcept { return static_cast<States>(m_stateMachine.GetState()); }

NumberPlate* ScannerController::TargetNumberPlate() const noexcept { return m_targetNumberPlate.Get(); }

float ScannerController::ScanProgress() const noexcept {
    // The bar's own x scale is where the progress is kept. Without a bar, each frame of
    // AdvanceFill starts from 0 again.
    return m_scannerImage ? m_scannerImage->localScale().x : 0.0f;
}

// ---- Lifecycle ------------------------------------------------------------------------------

void ScannerController::Awake() {
    Subscribe();
    m_animatorHelper = GetComponent<AnimatorHelper>();
    if (auto* joystick = GetComponent<ZRGameplay::VirtualJoystick>()) joystick->RegisterControllable(this, false);
    ReadSettings();
    // The states need their callbacks, and the search distance its settings, before the lines
    // below use them.
    RegisterStates();
    m_stateMachine.SetState(States::WAITING);
    m_scannerTargetDistance = m_scannerSettings.scannerDistance;
}

// Picks up settings that were not yet available in Awake, when ReadSettings would have left the
// defaults in place.
void ScannerController::Start() { ReadSettings(); }

void ScannerController::Update() {
    // The aim follows the change of the stick and not its offset: going from 0.2 to 0.5 gives 0.3,
    // and holding at 0.5 gives 0. m_lastInput is updated after the states have run, because
    // AdvanceFill compares it with m_input as well.
    m_delta = m_input - m_lastInput;
    m_stateMachine.Update();
    m_lastInput = m_input;
}

void ScannerController::LateUpdate() {
    if (m_scannerPosition) transform()->SetPosition(m_scannerPosition->transform()->position());
    // True only between a hand-over and the exit from SCANNED. The scanner takes its anchor's
    // position first, then the box is eased towards the plate in world space.
    if (m_followPlate) FollowPlate();
}

// The callbacks capture this, so none may stay subscribed once the scanner is gone.
void ScannerController::OnDestroy() { m_subscriptions.clear(); }

void ScannerController::Subscribe() {
    m_subscriptions.push_back(GameplayEvents::UIButtonPressEvent().Subscribe(
        [this](PlayerChoice choice, MinigameType type) { OnDecisionPressed(choice, type); }));
    // Accelerating hides the scanner and releasing brings it back, the latter only while m_canScan
    // is set.
    m_subscriptions.push_back(GameplayEvents::AcceleratorPressed().Subscribe([this] { DeActivateScanner(); }));
    m_subscriptions.push_back(GameplayEvents::AcceleratorReleased().Subscribe([this] { ActivateScanner(); }));
    m_subscriptions.push_back(GameplayEvents::FinishedRam().Subscribe([this] { OnFinishedRam(); }));
    m_subscriptions.push_back(GameplayEvents::ShowDriverInfoEvent().Subscribe([this](Driver* driver) {
        // HandOverScannedCar sends this same event, so handing over a robber also hides the
        // scanner.
        if (IsDriverOfKind(driver, DriverData::SpecialDrivers::ROBBER)) DeActivateScanner();
    }));
    m_subscriptions.push_back(
        GameplayEvents::MinigameStarted().Subscribe([this](MinigameType type) { OnMinigameStarted(type); }));
    m_subscriptions.push_back(
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { ReadSettings(); }));
    m_subscriptions.push_back(ZRGameplay::ObjectCustomisationEvents::ObjectCustomisationScreenShown().Subscribe(
        [this](bool shown) { OnShopScreenShown(shown); }));
    m_subscriptions.push_back(GameplayEvents::MinigameLose().Subscribe([this] { EnableScanner(); }));
    m_subscriptions.push_back(GameplayEvents::VIPNoThanks().Subscribe([this] { EnableScanner(); }));
}

void ScannerController::ReadSettings() {
    const auto settings = Zarrow::GetGameSettings();
    // Keeps the values read earlier when no settings are available.
    if (!settings) return;
    m_scannerSettings = settings->halvornGameSettings.scannerSettings;
    m_moneyTruckSettings = settings->halvornGameSettings.moneyTruckSettings;
}

void ScannerController::RegisterStates() {
    // WAITING gets no callbacks here, so in that state the scanner neither aims, casts nor fills.
    m_stateMachine.RegisterState(
        States::SEARCHING, [this] { SearchingEnter(); }, [this] { SearchingUpdate(); }, {}, {});
    m_stateMachine.RegisterState(
        States::SCANNING, [this] { ScanningEnter(); }, [this] { ScanningUpdate(); }, {}, {});
    m_stateMachine.RegisterState(States::SCANNED, [this] { ScannedEnter(); }, {}, [this] { ScannedExit(); }, {});
}

void ScannerController::OnMinigameStarted(MinigameType type) {
    if (type != MinigameType::PATROL) return;
    if (GameManager::Exist() && GameManager::Instance()->CanUserInteract()) EnableScanner();
}

void ScannerController::OnShopScreenShown(bool shown) {
    // A scanner hidden by DeActivateScanner is left alone, so closing the shop does not bring it
    // back while the player is driving.
    if (!m_shouldScannerBeActive) return;
    m_stateMachine.SetState(shown ? States::WAITING : States::SEARCHING);
    m_canScan = !shown;
    gameObject()->SetActive(!shown);
}

// ---- SEARCHING ------------------------------------------------------------------------------

void ScannerController::SearchingEnter() {
    m_visuals.SetColour(m_notHittingPlate);
    // The flag is cleared only when the fade-in has ended, and until then SearchingUpdate takes no
    // plate.
    if (m_isFadedOut) StartCoroutine(FadeScanner(0.0f, 1.0f, [this] { m_isFadedOut = false; }));
    if (m_playerCar) m_playerCar->HideLights();
    // Undoes the common speed that SearchingUpdate imposes when a scan starts, whichever way the
    // scan came to its end.
    GameplayEvents::SendForceCarsToSameSpeed(false, 0.0f);
}

void ScannerController::SearchingUpdate() {
    const Vector3 carPoint = CheckForCar();
    // CheckForCar reports "nothing" as the zero vector. The box then goes out to the full scanner
    // distance; otherwise it stops at the car that was hit.
    m_scannerTargetDistance = VectorMath::SqrMagnitude(carPoint) < NO_HIT_SQR_DISTANCE
                                  ? m_scannerSettings.scannerDistance
                                  : VectorMath::Distance(transform()->position(), carPoint);
    ScannerMovement();
    // The aim above moves in any case; a plate is taken only while the button is held, scanning is
    // allowed and the scanner is fully faded in.
    if (!ZRInput::GetMouseButton(0) || !m_canScan || m_isFadedOut) return;
    m_targetNumberPlate = RaycastToNumberPlate(false);
    if (!m_targetNumberPlate) return;
    // Brings the traffic to one speed so that the target stays within reach while the bar fills.
    GameplayEvents::SendForceCarsToSameSpeed(true, Settings().defaultPlayerSpeed);
    m_stateMachine.SetState(States::SCANNING);
    // ScanningUpdate does not measure the distance again, so this value holds the box at the
    // plate's depth for the whole scan.
    m_scannerTargetDistance =
        VectorMath::Distance(transform()->position(), m_targetNumberPlate->transform()->position());
    GameplayEvents::SendToggleUpgradeButtons(false);
}

// ---- SCANNING -------------------------------------------------------------------------------

void ScannerController::ScanningEnter() {
    AudioPlayer::Play(AudioPlayer::Sounds::PATROL_SCAN_STARTED);
    GameplayEvents::SendScannerStarted();
    // The fill runs during the intro too: it goes on from the plate's stored progress, so an
    // interrupted scan resumes instead of overwriting that progress from an empty bar.
    if (m_targetNumberPlate) SetXScale(m_scannerImage.Get(), m_targetNumberPlate->GetScanPercentage());
    if (m_animatorHelper) {
        // Mirrors the outro's start: if an outro was cut off after a quarter, the intro begins at
        // 0.75 instead of jumping back to its first frame.
        const float playedTime = m_animatorHelper->GetCurrentStateNormalisedTime(0);
        m_animatorHelper->Play(ANIM_IDLETOSCANNING, [this] { StartScan(); },
                               1.0f - engine::Mathf::Clamp01(playedTime));
    } else {
        StartScan();
    }
    // Each scan has its own allowance of stick movement before AdvanceFill lets go of the plate.
    m_totalInputDuringScan = 0.0f;
    // The truck's timer is turned off for the scan; ScanningUpdate turns it on again if the plate
    // is lost.
    if (Driver* driver = TargetDriver(); IsDriverOfKind(driver, DriverData::SpecialDrivers::MONEY_TRUCK))
        driver->carModel()->SetMoneyTruckTimer(false);
}

void ScannerController::StartScan() {
    Driver* driver = TargetDriver();
    // This can run as the intro's callback, some time after the plate was taken, so the car may be
    // gone by now.
    if (!driver) {
        m_stateMachine.SetState(States::SEARCHING);
        return;
    }
    GameplayEvents::SendScanningStarted(driver->carModel());
    SetXScale(m_scannerImage.Get(), m_targetNumberPlate->GetScanPercentage());
    m_showScanning = true;
    if (m_numberPlate) m_numberPlate->Config(driver);
}

void ScannerController::ScanningUpdate() {
    if (m_showScanning) AdvanceFill();
    ScannerMovement();
    // The wider cast keeps hold of a plate that drifts slightly off the aim. Hitting a different
    // plate counts as losing the target, just like hitting none.
    NumberPlate* plate = RaycastToNumberPlate(true);
    // A target destroyed mid-scan counts as lost too, so the scan never runs on without a car.
    if (plate && plate == m_targetNumberPlate.Get()) return;
    // Must come before the target is cleared below, since TargetDriver reads the driver through
    // it.
    if (Driver* driver = TargetDriver(); IsDriverOfKind(driver, DriverData::SpecialDrivers::MONEY_TRUCK))
        driver->carModel()->SetMoneyTruckTimer(true);
    StopScanningCar([this] { ResetScanner(); });
    m_targetNumberPlate = nullptr;
}

void ScannerController::AdvanceFill() {
    // The step depends on frame time: with a speed of 0.5 and a frame of 0.02 s, 0.30 becomes
    // 0.31. The result goes to the bar and to the plate, and the plate's copy is what a later scan
    // of the same car resumes from.
    const float fill = engine::Mathf::Clamp01(ScanProgress() + m_scaleSpeed * engine::Time::deltaTime());
    SetXScale(m_scannerImage.Get(), fill);
    if (m_targetNumberPlate) m_targetNumberPlate->SetScanPercentage(fill);
    if (fill >= CHECK_X_SCALE) {
        // The scan goes on whether or not an ad shows.
        Zarrow::ShowInterstitialAd(std::string(INTERSTITIAL_AFTER_SCAN), {});
        m_stateMachine.SetState(States::SCANNED);
    }
    // Only one pulse is pending at a time. Its delay is read from the curve at the present fill,
    // so the rhythm changes as the bar grows.
    if (!m_hapticsWait) {
        m_hapticsWait = true;
        StartCoroutine(HapticPulseAfter(m_hapticsTimer.Evaluate(fill)));
    }
    // Adds up the length of each movement regardless of direction, so 0.3 right and 0.3 back count
    // as 0.6. Enough movement is taken as the player pulling away, and the scan is let go.
    m_totalInputDuringScan += VectorMath::Magnitude(m_input - m_lastInput);
    if (m_totalInputDuringScan >= Settings().scannerUnlockInputDistance) {
        GameplayEvents::SendForceCarsToSameSpeed(false, 0.0f);
        StopScanningCar([this] {
            m_stateMachine.SetState(States::SEARCHING);
            GameplayEvents::SendToggleUpgradeButtons(true);
        });
    }
}

// ---- SCANNED --------------------------------------------------------------------------------

void ScannerController::ScannedEnter() {
    Driver* driver = TargetDriver();
    // The target was destroyed between the full bar and this switch: nothing left to hand over.
    if (!driver || !driver->carModel()) {
        ReturnToSearching();
        return;
    }
    Car& car = *driver->carModel();
    // Marked before anything else is sent, so that RaycastToNumberPlate no longer accepts this
    // plate.
    m_targetNumberPlate->SetAsScanned();
    CountGoodScan(*driver);
    // Enough good scans in a row put another driver into this very car, and the old one is gone:
    // the rest of the scan hands over the driver the car now has.
    driver = car.CarDriver();
    if (!driver) {
        ReturnToSearching();
        return;
    }
    AudioPlayer::Play(AudioPlayer::Sounds::PATROL_SCAN_COMPLETE);
    if (IsDriverOfKind(driver, DriverData::SpecialDrivers::MONEY_TRUCK)) {
        // The ad answers later, when the scanner or the truck may have been destroyed. The
        // references are therefore tested in both callbacks, and nothing happens if either is
        // gone.
        engine::Ref<ScannerController> self = this;
        engine::Ref<Car> truck = &car;
        Zarrow::ShowRewardAd(
            std::string(REWARD_MONEY_TRUCK),
            [self, truck] {
                if (self && truck) self->GetMoneyRewardComplete(*truck);
            },
            [self, truck] {
                if (self && truck) self->GetMoneyRewardFailed(*truck);
            });
    } else {
        HandOverScannedCar(car, *driver);
    }
    // Collected for either kind of car, without waiting for the truck's ad to finish.
    if (car.hasPrizeKey()) car.KeyCollected();
}

void ScannerController::ScannedExit() { m_followPlate = false; }

void ScannerController::CountGoodScan(const Driver& driver) {
    // A single neutral or bad crime breaks the row. With a setting of 3, the third good scan
    // running asks for a new driver and the count starts again from 0.
    if (!HasOnlyGoodCrimes(driver)) {
        m_greensScannedInARow = 0;
        return;
    }
    ++m_greensScannedInARow;
    const auto settings = Zarrow::GetGameSettings();
    const int replaceEvery = settings ? settings->halvornGameSettings.trafficSettings.replaceDriverEveryXGoodScans : 0;
    // A setting of 0 (or less) never replaces a driver, rather than replacing on every good scan.
    if (replaceEvery > 0 && m_greensScannedInARow >= replaceEvery) {
        GameplayEvents::SendOverrideCars(driver.carModel());
        m_greensScannedInARow = 0;
    }
}

void ScannerController::HandOverScannedCar(Car& car, Driver& driver) {
    GameplayEvents::SendShowDriverInfoEvent(&driver);
    GameplayEvents::SendScannedCar(&car);
    // The stored car is what HandleLettingGo falls back on when no plate is held.
    HandOverManager::Instance()->StoreCar(&car);
    car.OrderCarToSlowDown();
    if (m_playerCar) {
        m_playerCar->SetTargetCar(&car);
        m_playerCar->ForceToDefaultSpeed();
    }
    // Requests counted for the previous car must not carry over, since HandlePARequest treats a
    // count of zero as the first press.
    m_pullOver.Reset();
    car.ToggleOutline(true);
    m_followPlate = true;
    // Chooses how the plate is followed. Beyond DISTANCE_TO_MOVE_TO_CAR the player's car drives to
    // the target's lane and the box uses the straight damping; a near car, or a runner at any
    // distance, gets the smooth damping and no lane change here.
    const bool farAway = VectorMath::Distance(m_targetNumberPlate->transform()->position(),
                                              transform()->position()) > DISTANCE_TO_MOVE_TO_CAR;
    if (farAway && !IsDriverOfKind(&driver, DriverData::SpecialDrivers::RUNNER)) {
        m_timeSmoothdampnumberplatefollow = STRAIGHT_FOLLOW_PLATE_DAMP;
        if (m_playerCar) m_playerCar->MoveToTargetLaneAndFollowTarget({});
    } else {
        m_timeSmoothdampnumberplatefollow = SMOOTH_FOLLOW_PLATE_DAMP;
    }
}

void ScannerController::GetMoneyRewardComplete(Car& truck) {
    // A missing bank skips only the payment: the event, the sound and the truck's escape still
    // follow.
    if (ZRGameCore::Bank::BaseBank* bank = Bank())
        bank->AddMoney(m_moneyTruckSettings.truckRewardAmount, MONEY_REWARD_CONTEXT, MONEY_REWARD_TYPE, {});
    GameplayEvents::SendMoneyTruckScanned(&truck);
    AudioPlayer::Play(AudioPlayer::Sounds::MENU_COLLECT_MONEY);
    truck.ScanComplete();
    StopScanningCar({});
    truck.MoneyTruckEscape();
}

void ScannerController::GetMoneyRewardFailed(Car& truck) {
    // Without the reward the truck still escapes, but it is neither paid for nor marked as
    // complete.
    StopScanningCar({});
    truck.MoneyTruckEscape();
}

// ---- Aiming and checks ----------------------------------------------------------------------

void ScannerController::ScannerMovement() {
    const GameplaySettings& settings = Settings();
    const Vector3 angles = transform()->localEulerAngles();
    // Scales the member itself. That does not build up, because Update computes m_delta afresh
    // each frame before the states run.
    if (m_stateMachine.IsState(States::SCANNING)) m_delta *= settings.scannerScanningSensitivity;
    const float deltaTime = engine::Time::deltaTime();
    // With a delta of 10, a frame of 0.02 s and a sensitivity of 5, the aim turns by 1 degree.
    // Pitch subtracts its share, so a positive y offset lowers the x angle. Both angles are
    // clamped to the settings' limits and z is kept.
    const float yaw = angles.y + m_delta.x * deltaTime * m_scannerSettings.scannerHorizontalSensitivity;
    const float pitch = angles.x - m_delta.y * deltaTime * m_scannerSettings.scannerVerticalSensitivity;
    transform()->SetLocalEulerAngles(Vector3(MathHelper::ClampAngle(pitch, settings.minVertRot, settings.maxVertRot),
                                             MathHelper::ClampAngle(yaw, settings.minHorRot, settings.maxHorRot),
                                             angles.z));
    if (!m_scannerBox) return;
    m_scannerBox->SetLocalPosition(VectorMath::SmoothDamp(m_scannerBox->localPosition(),
                                                          Vector3(0.0f, 0.0f, m_scannerTargetDistance), m_refVel,
                                                          deltaTime));
    // Keeps the box facing along z however the scanner itself is turned.
    m_scannerBox->SetForward(Vector3(0.0f, 0.0f, 1.0f));
}

Vector3 ScannerController::AimDirection() const {
    if (!m_scannerBox) return Vector3(0.0f);
    // The direction runs from the scanner to the box and not along the scanner's own forward axis,
    // so both casts go where the eased box is. Below the minimum length normalising would divide
    // by almost nothing, hence the zero vector.
    const Vector3 toBox = m_scannerBox->position() - transform()->position();
    return VectorMath::Magnitude(toBox) < MIN_AIM_LENGTH ? Vector3(0.0f) : VectorMath::Normalize(toBox);
}

NumberPlate* ScannerController::RaycastToNumberPlate(bool isScanning) {
    const float radius = m_scannerSettings.scannerRadius + (isScanning ? WHILE_SCANNING_BONUS_RADIUS : 0.0f);
    const float reach = m_scannerSettings.scannerDistance + (isScanning ? WHILE_SCANNING_BONUS_CHECK : 0.0f);
    engine::RaycastHit hit;
    NumberPlate* plate = nullptr;
    if (engine::Physics::SphereCast(transform()->position(), radius, AimDirection(), hit, reach, m_raycastLayer)) {
        plate = hit.collider->GetComponent<NumberPlate>();
        // A plate that was scanned before counts as no hit, in the colour as well as in the
        // result.
        if (plate && plate->HasBeenScanned()) plate = nullptr;
    }
    m_visuals.SetColour(plate ? m_hittingPlate : m_notHittingPlate);
    return plate;
}

Vector3 ScannerController::CheckForCar() const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform()->position(), AimDirection(), hit, m_scannerSettings.scannerDistance,
                                  m_carRayCastLayer))
        return Vector3(0.0f);
    // The target's own car is reported as nothing, so the search distance is not pulled in to it.
    const bool isTargetCar = m_targetNumberPlate && hit.collider == m_targetNumberPlate->GetCarCollider();
    return isTargetCar ? Vector3(0.0f) : hit.point;
}

void ScannerController::FollowPlate() {
    if (!m_scannerBox || !m_targetNumberPlate) return;
    m_scannerBox->SetPosition(VectorMath::SmoothDamp(m_scannerBox->position(),
                                                     m_targetNumberPlate->transform()->position(), m_refVel,
                                                     m_timeSmoothdampnumberplatefollow));
}

// ---- Stopping and fading --------------------------------------------------------------------

void ScannerController::HidePlateDisplay() {
    if (m_numberPlate) m_numberPlate->gameObject()->SetActive(false);
    // Empties only the bar. The plate keeps its percentage, so a scan broken off at 0.4 goes on
    // from 0.4 when the same plate is taken again.
    SetXScale(m_scannerImage.Get(), 0.0f);
}

void ScannerController::PlayOutro(float startTime, Callback onComplete) {
    // The callback must run either way, as callers return to searching from it; without an
    // animator it runs at once.
    if (m_animatorHelper)
        m_animatorHelper->Play(ANIM_SCANNINGTOIDLE, std::move(onComplete), startTime);
    else if (onComplete)
        onComplete();
}

engine::Routine ScannerController::FadeScanner(float startAlpha, float endAlpha, Callback onComplete) {
    float timer = 0.0f;
    // The timer is advanced before the alpha is set, so the last pass goes beyond the fade time
    // and clamps to exactly endAlpha. With 0.5 s and frames of 0.2 s the fractions are 0.4, 0.8
    // and 1. The callback comes one frame after that.
    while (timer <= m_fadeTime) {
        timer += engine::Time::deltaTime();
        m_visuals.SetAlpha(startAlpha + (endAlpha - startAlpha) * engine::Mathf::Clamp01(timer / m_fadeTime));
        co_await engine::NextFrame{};
    }
    if (onComplete) onComplete();
}

engine::Routine ScannerController::HapticPulseAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Zarrow::TriggerHaptics(Zarrow::HapticType::MEDIUM);
    // Cleared after the pulse, which lets AdvanceFill schedule the next one.
    m_hapticsWait = false;
}

engine::Routine ScannerController::AllowScanNextFrame() {
    co_await engine::WaitForSeconds{TIME_SCANCOOLDOWN};
    m_canScan = true;
}

// ---- Decisions ------------------------------------------------------------------------------

void ScannerController::OnDecisionPressed(PlayerChoice choice, MinigameType type) {
    if (type != MinigameType::PATROL) return;
    switch (choice) {
        case PlayerChoice::RAM:
            if (!m_isFadedOut) FadeOutAndStop();
            break;
        case PlayerChoice::PA:
            // Only the first press fades the scanner. The request below is handled on each press,
            // because a driver may need to be asked several times.
            if (!m_isFadedOut) FadeOutAndStop();
            HandlePARequest();
            break;
        case PlayerChoice::LET_GO: HandleLettingGo(); break;
        default: break;
    }
}

void ScannerController::FadeOutAndStop() {
    // Set before the fade starts, so a further RAM or PA press does not start a second one.
    m_isFadedOut = true;
    StartCoroutine(FadeScanner(1.0f, 0.0f, {}));
    StopScanningCarWithFollow({});
}

Driver* ScannerController::TargetDriver() const {
    // Null when no plate is held or the plate has been destroyed, so callers test the result
    // before using it.
    return m_targetNumberPlate ? m_targetNumberPlate->driver() : nullptr;
}

bool ScannerController::UseFallback() const {
    const Driver* driver = TargetDriver();
    return driver && PullOverRequests::UseFallback(driver->pullOverRequest(),
                                                   ToolManager::HasToolUnlocked(PullOverRequests::PA_TOOL),
                                                   ToolManager::HasToolUnlocked(PullOverRequests::RAM_TOOL));
}

void ScannerController::HandlePARequest() {
    if (m_playerCar) m_playerCar->ShowLights();
    const Driver* driver = TargetDriver();
    // Only a scanned target can be asked to pull over.
    if (!driver) return;
    // The first press sends the player's car to the target's lane, and the request is checked when
    // it gets there. Later presses show a bubble and check at once, or do nothing if there is no
    // bubble for that press.
    if (m_pullOver.RequestCount() == PullOverRequests::REQUEST_ZERO) {
        if (m_pullOver.EarlyCheck(driver->pullOverRequest(), UseFallback())) GameplayEvents::SendDriverCompiling();
        engine::Ref<ScannerController> self = this;
        if (m_playerCar)
            m_playerCar->MoveToTargetLaneAndFollowTarget([self] {
                if (self) self->CheckRequestToPullOver();
            });
        return;
    }
    if (const auto severity = m_pullOver.BubbleForThisPress()) {
        GameplayEvents::SendPullOverRequestEvent(*severity);
        CheckRequestToPullOver();
    }
}

void ScannerController::CheckRequestToPullOver() {
    Driver* driver = TargetDriver();
    if (!driver) return;
    // A request that is not yet granted ends here, and the next press tries again.
    if (!m_pullOver.CheckRequest(driver->pullOverRequest(), UseFallback())) return;
    driver->CheckBribe();
    GameplayEvents::SendDriverCompiling();
    StartCoroutine(PullOverAfterDelay());
}

engine::Routine ScannerController::PullOverAfterDelay() {
    co_await engine::WaitForSeconds{FINAL_PULL_OVER_DELAY};
    // The decision is recorded even without a player car; only the manoeuvre below needs one.
    ResultsFlavourTextManager::Instance()->RecordDecision(PlayerChoice::PA);
    if (!m_playerCar) co_return;
    m_playerCar->SetToPullOverState();
    m_playerCar->PullOverTargetCar();
}

void ScannerController::HandleLettingGo() {
    // SCANNED is the state straight after a scan, WAITING the one after a PA request or with the
    // scanner hidden. A press during a search or a scan has no car to let go and is ignored.
    if (!m_stateMachine.IsState(States::SCANNED) && !m_stateMachine.IsState(States::WAITING)) return;
    GameplayEvents::SendForceCarsToSameSpeed(false, 0.0f);
    ResultsFlavourTextManager::Instance()->RecordDecision(PlayerChoice::LET_GO);
    ProgressionManager* progression = ProgressionManager::Instance();
    // A let-go that would fill the bar gives no progress.
    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::LET_GO, !progression->WillLevelComplete(PlayerChoice::LET_GO),
                                          MinigameType::PATROL);
    progression->DelayedCheckMiniGameComplete(Settings().sceneTransitionTime);
    if (Driver* driver = TargetDriver(); driver && driver->carModel()) {
        driver->carModel()->ScanComplete();
        driver->carModel()->ToggleOutline(false);
    } else {
        // No plate held, as on a robber level: the stored car stands for the target.
        LevelManager::Instance()->CompleteRobbery();
        if (Car* stored = HandOverManager::Instance()->StoredCar()) stored->ScanComplete();
        // ActivateScanner needs this flag and acts only from WAITING, where hiding the scanner for
        // the robber has left it.
        m_canScan = true;
        ActivateScanner();
    }
    if (m_playerCar) m_playerCar->LettingTargetCarGo();
    engine::Ref<ScannerController> self = this;
    Zarrow::ShowInterstitialAd(std::string(INTERSTITIAL_AFTER_FOLLOW), [self] {
        if (!self) return;
        // A faded-out scanner goes straight to SEARCHING, whose entry fades it in again. A visible
        // one plays its outro first and returns to searching afterwards.
        if (self->m_isFadedOut)
            self->ReturnToSearching();
        else
            self->StopScanningCar([self] {
                if (self) self->ReturnToSearching();
            });
    });
}

void ScannerController::OnFinishedRam() {
    // The bribe is checked after a ram just as it is after a granted pull-over request.
    if (Driver* driver = TargetDriver()) driver->CheckBribe();
}
