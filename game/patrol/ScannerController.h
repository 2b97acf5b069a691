#pragma once
// The number-plate scanner on the patrol car. The player aims it with the on-screen joystick and
// holds it on a passing car's plate while the fill bar grows; a full bar scans the car: the
// driver's details show, the car is stored for the hand-over and the patrol car follows it. A
// scanned money truck offers a reward video instead. After a scan the same component takes the
// officer's decisions: let go, pull-over requests over the loudspeaker, and its share of the ram.
//
// Index: scene values; operations of the patrol; the joystick; reads; lifecycle; states
// (SEARCHING, SCANNING, SCANNED); aiming and checks; stopping; fading; decisions.
//
// A state request is only recorded: the switch happens in the next frame's update, and of several
// requests in one frame the last one wins. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/patrol/PullOverRequests.h"
#include "game/patrol/ScannerVisuals.h"
#include "kit/Controls/IControllable.h"
#include "kit/States/StateMachine.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/LayerMask.h"
#include "sdk/settings/HalvornGameSettings.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AnimatorHelper;
class Car;
class Driver;
class NumberPlate;
class PlayerCar;
enum class MinigameType : std::int32_t;
enum class PlayerChoice : std::int32_t;

class ScannerController : public engine::MonoBehaviour, public ZRGameplay::IJoyControllable {
public:
    // The scanner settings as last read, at the start and at each settings update.
    [[nodiscard]] const ZRVorna::ScannerSettings& ScannerSettings() const noexcept { return m_scannerSettings; }
    enum class ScannerStates : std::int32_t { SEARCHING, SCANNING, SCANNED, WAITING, NUM };
    using Callback = std::function<void()>;

    // Extra reach and radius of the plate check while a scan runs, so a shaking aim keeps its plate.
    static constexpr float WHILE_SCANNING_BONUS_CHECK = 3.0f;
    static constexpr float WHILE_SCANNING_BONUS_RADIUS = 0.2f;
    // Delay before scanning is allowed again after a lost target: the next frame.
    static constexpr float TIME_SCANCOOLDOWN = 0.0f;
    static constexpr float SMOOTH_FOLLOW_PLATE_DAMP = 0.2f;
    static constexpr float STRAIGHT_FOLLOW_PLATE_DAMP = 0.0f;
    // A scanned plate farther than this brings the patrol car into the target's lane at once.
    static constexpr float DISTANCE_TO_MOVE_TO_CAR = 30.0f;
    // The fill at which a scan is complete.
    static constexpr float CHECK_X_SCALE = 1.0f;
    // Seconds between the driver agreeing to pull over and the pull-over.
    static constexpr float FINAL_PULL_OVER_DELAY = 0.75f;

    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_IDLETOSCANNING = "IdleToScanning";
    static constexpr std::string_view ANIM_SCANNINGTOIDLE = "ScanningToIdle";
    static constexpr std::string_view ANIM_SCANNING = "Scanning";

    // Ad locations.
    static constexpr std::string_view INTERSTITIAL_AFTER_SCAN = "interstitial_after_scan";
    static constexpr std::string_view INTERSTITIAL_AFTER_FOLLOW = "interstitial_after_follow";
    static constexpr std::string_view REWARD_MONEY_TRUCK = "money_truck";

    ScannerController();
    ~ScannerController() override;

    // Scene values.
    void SetScannerBox(engine::Transform* box) noexcept;
    void SetScannerImage(engine::Transform* fillBar) noexcept;
    void SetNumberPlateDisplay(NumberPlate* display) noexcept;
    void SetLayers(engine::LayerMask plateLayers, engine::LayerMask carLayers) noexcept;
    void SetColours(engine::Color hittingPlate, engine::Color notHittingPlate) noexcept;
    // Seconds of one fade of the visuals; above 0.
    void SetFadeTime(float seconds) noexcept;
    void SetVisuals(ScannerVisuals visuals);
    // Maps the scan progress (0 to 1) to the seconds before the next haptic pulse.
    void SetHapticsTimer(engine::AnimationCurve curve);
    void SetPlayerCar(PlayerCar* playerCar) noexcept;
    void SetScannerPosition(engine::GameObject* anchor) noexcept;

    // The patrol car starts playing: fades in, then searches.
    void StartScanning();
    // Back to SEARCHING from WAITING, only while scanning is allowed.
    void ActivateScanner();
    // Allows scanning, then activates.
    void EnableScanner();
    // Stops any scan, fades out and parks in WAITING; nothing while already faded out.
    void DeActivateScanner();
    // Raises ScannerStopped, returns to SEARCHING and plays the outro (onComplete may be empty)
    // and raises ScannerStopped a second time: the pedal shows itself again on the second.
    void StopScanningCar(Callback onComplete);
    // Parks in WAITING for a pull-over or a ram: one ScannerStopped.
    void StopScanningCarWithFollow(Callback onComplete);
    // A lost target: SEARCHING, and scanning allowed again from the next frame.
    void ResetScanner();
    void ReturnToSearching();

    // The joystick.
    void ControlChanged(engine::Vector2 offset) override;
    void ControlStop() override;
    void ControlStart() override;

    // Reads.
    [[nodiscard]] ScannerStates CurrentState() const noexcept;
    // The plate under the aim, being scanned or scanned; null when none.
    [[nodiscard]] NumberPlate* TargetNumberPlate() const noexcept;
    // The fill bar's x scale: the scan progress, 0 to 1.
    [[nodiscard]] float ScanProgress() const noexcept;
    // The unit direction from the scanner to its box, along which it looks for plates; zero when
    // the box sits on the scanner.
    [[nodiscard]] engine::Vector3 AimDirection() const;
    [[nodiscard]] bool CanScan() const noexcept { return m_canScan; }
    [[nodiscard]] bool IsFadedOut() const noexcept { return m_isFadedOut; }
    [[nodiscard]] bool ShouldScannerBeActive() const noexcept { return m_shouldScannerBeActive; }
    [[nodiscard]] int GreensScannedInARow() const noexcept { return m_greensScannedInARow; }
    [[nodiscard]] const PullOverRequests& PullOver() const noexcept { return m_pullOver; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void ReadSettings();
    void RegisterStates();

    // States.
    void SearchingEnter();
    void SearchingUpdate();
    void ScanningEnter();
    void ScanningUpdate();
    void ScannedEnter();
    void ScannedExit();
    void StartScan();
    void AdvanceFill();
    void CountGoodScan(const Driver& driver);
    void HandOverScannedCar(Car& car, Driver& driver);

    // Aiming and checks.
    void ScannerMovement();
    [[nodiscard]] NumberPlate* RaycastToNumberPlate(bool isScanning);
    [[nodiscard]] engine::Vector3 CheckForCar() const;
    void FollowPlate();

    // Stopping, fading and the money truck.
    void HidePlateDisplay();
    void PlayOutro(float startTime, Callback onComplete);
    void FadeOutAndStop();
    // The video's answer for the truck that was scanned.
    void GetMoneyRewardComplete(Car& truck);
    void GetMoneyRewardFailed(Car& truck);
    void OnShopScreenShown(bool shown);
    void OnMinigameStarted(MinigameType type);
    [[nodiscard]] engine::Routine FadeScanner(float startAlpha, float endAlpha, Callback onComplete);
    [[nodiscard]] engine::Routine HapticPulseAfter(float seconds);
    [[nodiscard]] engine::Routine AllowScanNextFrame();

    // Decisions.
    void OnDecisionPressed(PlayerChoice choice, MinigameType type);
    void HandlePARequest();
    void CheckRequestToPullOver();
    void HandleLettingGo();
    void OnFinishedRam();
    [[nodiscard]] bool UseFallback() const;
    [[nodiscard]] Driver* TargetDriver() const;
    [[nodiscard]] engine::Routine PullOverAfterDelay();

    engine::Ref<engine::Transform> m_scannerBox;
    engine::Vector2 m_input{0.0f};
    engine::Vector2 m_lastInput{0.0f};
    engine::Ref<engine::Transform> m_scannerImage;
    float m_scaleSpeed = 3.0f;
    engine::LayerMask m_raycastLayer;
    engine::LayerMask m_carRayCastLayer;
    engine::Ref<NumberPlate> m_numberPlate;
    engine::Color m_hittingPlate;
    engine::Color m_notHittingPlate;
    float m_fadeTime = 0.25f;
    ScannerVisuals m_visuals;
    engine::AnimationCurve m_hapticsTimer;
    engine::Ref<PlayerCar> m_playerCar;
    engine::Ref<engine::GameObject> m_scannerPosition;
    bool m_showScanning = false;
    engine::Ref<NumberPlate> m_targetNumberPlate;
    ZRGameplay::StateMachine m_stateMachine{ScannerStates::NUM};
    PullOverRequests m_pullOver;
    bool m_isFadedOut = true;
    ZRVorna::ScannerSettings m_scannerSettings;
    ZRVorna::MoneyTruckSettings m_moneyTruckSettings;
    float m_scannerTargetDistance = 0.0f;
    engine::Vector3 m_refVel{0.0f};
    bool m_hapticsWait = false;
    float m_totalInputDuringScan = 0.0f;
    engine::Ref<AnimatorHelper> m_animatorHelper;
    bool m_canScan = false;
    engine::Vector2 m_delta{0.0f};
    bool m_followPlate = false;
    float m_timeSmoothdampnumberplatefollow = SMOOTH_FOLLOW_PLATE_DAMP;
    bool m_shouldScannerBeActive = false;
    int m_greensScannedInARow = 0;

    std::vector<ZRCore::Subscription> m_subscriptions;
};
