/*
 * Declares a class of static members in which an event has an accessor, returning a reference to
 * its ZRCore::Event, and a send taking the same arguments. Listeners subscribe through the
 * accessor and raisers go through the send, while the template arguments fix what a handler
 * receives. Cars, drivers, crimes and data records travel as raw pointers, so the hub owns none of
 * them and they must stay alive for the length of a send.
 */
#pragma once
// The game's one publish and subscribe hub: every gameplay happening that more than one component
// cares about is a static event here. Raisers call the event's send operation; listeners keep the
// Subscription that Subscribe answers, from when they are created or enabled until they are
// destroyed or disabled. The hub never clears a list, not at scene changes either.
//
// A send calls the handlers registered when it begins, in subscription order, on the raiser's call
// stack, and does nothing without handlers. The same handler subscribed twice is called twice; a
// handler that subscribes or unsubscribes during a send changes only later sends. Main thread
// only, like every raiser and listener.

#include <string>

#include "game/common/FlavorTextType.h"
#include "game/common/MinigameType.h"
#include "game/common/PAInstructionSeverity.h"
#include "game/common/PlayerChoice.h"
#include "game/common/Stage.h"
#include "platform/engine/Event.h"
#include "platform/engine/maths/MathTypes.h"

// Forward declarations are enough because these types appear here only as pointers; a handler that
// looks inside one must include its full definition. Stage cannot be treated this way, since
// StagePassStates is nested in it and needs the complete type.
class Car;
class CityCrime;
class CopCar;
class Driver;
struct FlavorTextData;
struct ThemeData;

class GameplayEvents {
public:
    // With the constructor deleted, creating a hub object by mistake fails to compile; the members
    // are reached through the class name.
    GameplayEvents() = delete;

    // Play modes, themes and samples.
    [[nodiscard]] static ZRCore::Event<MinigameType>& MinigameStarted();
    static void SendMinigameStarted(MinigameType type);
    // The nodiscard on the accessors lets the compiler warn when one is called and its reference
    // ignored, as happens when the Subscribe call is left out.
    [[nodiscard]] static ZRCore::Event<MinigameType>& MinigameComplete();
    static void SendMinigameComplete(MinigameType type);
    // An Event<> handler takes no arguments, so the fact that it was called is all the information
    // it gets.
    [[nodiscard]] static ZRCore::Event<>& MinigameWin();
    static void SendMinigameWinEvent();
    [[nodiscard]] static ZRCore::Event<>& MinigameLose();
    static void SendMinigameLoseEvent();
    // Handlers can read the theme but not change it, unlike the events that hand out a plain Car*
    // or Driver*.
    [[nodiscard]] static ZRCore::Event<const ThemeData*>& ThemeSelected();
    static void SendThemeSelected(const ThemeData* theme);
    [[nodiscard]] static ZRCore::Event<>& CoinCollected();
    static void SendCoinCollectedEvent();

    // Patrol decisions, pull-over and ram.
    [[nodiscard]] static ZRCore::Event<PlayerChoice, MinigameType>& UIButtonPressEvent();
    // The order is choice, then mode. PlayerChoiceEvent puts a bool between the same two types, so
    // a handler with exactly these parameters does not fit both events.
    static void SendUIButtonPressEvent(PlayerChoice buttonType, MinigameType type);
    [[nodiscard]] static ZRCore::Event<PlayerChoice, bool, MinigameType>& PlayerChoiceEvent();
    // The flag has no default, so each caller must decide on it.
    static void SendPlayerChoiceEvent(PlayerChoice choice, bool giveProgression, MinigameType type);
    [[nodiscard]] static ZRCore::Event<Driver*>& ShowDriverInfoEvent();
    static void SendShowDriverInfoEvent(Driver* driver);
    // The payload is a severity and names neither car nor driver; a listener that needs either
    // must already know it.
    [[nodiscard]] static ZRCore::Event<PAInstructionSeverity>& ShowPullOverRequestEvent();
    static void SendPullOverRequestEvent(PAInstructionSeverity severity);
    [[nodiscard]] static ZRCore::Event<>& DriverCompiling();
    static void SendDriverCompiling();
    // Does not say which car was pulled over, so listeners must hold the target themselves.
    [[nodiscard]] static ZRCore::Event<>& TargetCarPulledOver();
    static void SendTargetCarPulledOver();
    [[nodiscard]] static ZRCore::Event<>& ClearRoadEvent();
    static void SendClearRoadEvent();
    // The argument is the target car. The cars to be stopped are not listed, and listeners have to
    // find them.
    [[nodiscard]] static ZRCore::Event<Car*>& StopCarsBehindPlayer();
    static void SendStopCarsBehindPlayer(Car* targetCar);
    [[nodiscard]] static ZRCore::Event<>& FinishedRam();
    static void SendFinishedRam();
    [[nodiscard]] static ZRCore::Event<>& RamComplete();
    static void SendRamComplete();
    [[nodiscard]] static ZRCore::Event<>& HidePlayerChoiceUI();
    static void SendHidePlayerChoiceUI();
    // The truck arrives as a plain Car*, so a handler sees only what Car offers unless it casts.
    [[nodiscard]] static ZRCore::Event<Car*>& MoneyTruckScanned();
    static void SendMoneyTruckScanned(Car* moneyTruck);
    [[nodiscard]] static ZRCore::Event<>& ChaseFailed();
    static void SendChaseFailedEvent();

    // Scanner, traffic control and the patrol car.
    [[nodiscard]] static ZRCore::Event<>& ScannerStarted();
    static void SendScannerStarted();
    // ScannerStarted and ScannerStopped carry no car, while ScanningStarted and ScannedCar each
    // name one. A listener that cares about a single car needs the latter two and compares the
    // pointer.
    [[nodiscard]] static ZRCore::Event<>& ScannerStopped();
    static void SendScannerStoppedEvent();
    [[nodiscard]] static ZRCore::Event<Car*>& ScanningStarted();
    static void SendScanningStarted(Car* car);
    [[nodiscard]] static ZRCore::Event<Car*>& ScannedCar();
    static void SendScannedCar(Car* scannedCar);
    [[nodiscard]] static ZRCore::Event<Car*>& OverrideCars();
    // The car must outlive the whole send: a handler that deleted it would leave the handlers
    // after it with a dangling pointer.
    static void SendOverrideCars(Car* carToReplace);
    [[nodiscard]] static ZRCore::Event<Car*>& CarOverridden();
    static void SendCarOverridden(Car* overriddenCar);
    // The bool is the wanted state, as showButtons says, and not a request to flip it: sending
    // true twice asks for the same result both times.
    [[nodiscard]] static ZRCore::Event<bool>& ToggleUpgradeButtons();
    static void SendToggleUpgradeButtons(bool showButtons);
    [[nodiscard]] static ZRCore::Event<bool, float>& ForceCarsToSameSpeedEvent();
    static void SendForceCarsToSameSpeed(bool force, float speed);
    // Press and release are two events, so a listener that follows both keeps two Subscriptions
    // and has to give up both.
    [[nodiscard]] static ZRCore::Event<>& AcceleratorPressed();
    static void SendAcceleratorPressedEvent();
    [[nodiscard]] static ZRCore::Event<>& AcceleratorReleased();
    static void SendAccelertorReleasedEvent();
    [[nodiscard]] static ZRCore::Event<float>& RotatePlayerWheel();
    static void SendRotatePlayerWheelEvent(float angle);
    [[nodiscard]] static ZRCore::Event<float>& TooMuchZ();
    static void SendTooMuchZEvent(float offset);
    [[nodiscard]] static ZRCore::Event<>& VIPReady();
    static void SendVIPReadyEvent();
    [[nodiscard]] static ZRCore::Event<>& VIPNoThanks();
    static void SendVIPNoThanksEvent();

    // Interrogation and licence check.
    [[nodiscard]] static ZRCore::Event<>& ShowInteroUIEvent();
    static void SendShowInteroUIEvent();
    [[nodiscard]] static ZRCore::Event<>& CheckLicense();
    static void SendCheckLicenseEvent();
    // The reference spares a copy for each handler; a handler that declares its parameter by value
    // makes one on every send.
    [[nodiscard]] static ZRCore::Event<const std::string&>& NewLicenseSet();
    static void SendNewLicenseSet(const std::string& formattedText);
    [[nodiscard]] static ZRCore::Event<>& PassportAnimationFinished();
    static void SendPassportAnimationFinished();
    [[nodiscard]] static ZRCore::Event<>& WrongInformationFound();
    static void SendWrongInformationFoundEvent();
    [[nodiscard]] static ZRCore::Event<>& NoInformationFound();
    static void SendNoInformationFoundEvent();
    [[nodiscard]] static ZRCore::Event<>& ApproveButtonPressed();
    static void SendApproveButtonPressedEvent();
    [[nodiscard]] static ZRCore::Event<>& ArrestButtonPressed();
    static void SendArrestButtonPressedEvent();
    [[nodiscard]] static ZRCore::Event<const FlavorTextData*, FlavorTextType>& ShowFlavorText();
    static void SendShowFlavorEvent(const FlavorTextData* flavorTextData, FlavorTextType flavorTextType);

    // Chase and road-block chase.
    [[nodiscard]] static ZRCore::Event<>& SuspectCaught();
    static void SendSuspectCaught();
    // One event covers both directions: true on entering the view, false on leaving it. A handler
    // must deal with both values.
    [[nodiscard]] static ZRCore::Event<bool>& InFirstPersonView();
    static void SendInFirstPersonView(bool inFirstPerson);
    [[nodiscard]] static ZRCore::Event<>& StartPoliceChase();
    static void SendStartPoliceChaseEvent();
    [[nodiscard]] static ZRCore::Event<>& PoliceChaseEnded();
    static void SendPoliceChaseEndedEvent();
    [[nodiscard]] static ZRCore::Event<>& RoadBlockReady();
    static void SendRoadBlockReadyEvent();
    [[nodiscard]] static ZRCore::Event<float>& UpdateCrossHair();
    static void SendUpdateCrosshair(float delta);
    [[nodiscard]] static ZRCore::Event<bool>& AcceleratorIsDownEvent();
    static void SendAcceleratorIsDownEvent(bool isDown);
    // Start and finish are separate events without payload. A listener that subscribes between
    // them hears only the finish, so it should not rely on having seen the start.
    [[nodiscard]] static ZRCore::Event<>& StartedSkipDrivingMinigameEvent();
    static void SendStartedSkipDrivingMinigameEvent();
    [[nodiscard]] static ZRCore::Event<>& FinishedSkipDrivingMinigameEvent();
    static void SendFinishedSkipDrivingMinigameEvent();
    [[nodiscard]] static ZRCore::Event<>& PlayerCrashedEvent();
    static void SendPlayerCrashedEvent();
    [[nodiscard]] static ZRCore::Event<>& RestartingDrivingMinigameEvent();
    static void SendRestartingDrivingMinigameEvent();
    [[nodiscard]] static ZRCore::Event<>& RestartedDrivingMinigameEvent();
    static void SendRestartedDrivingMinigameEvent();

    // Story levels.
    [[nodiscard]] static ZRCore::Event<>& PoliceStoryStageStarted();
    static void SendPoliceStoryStageStarted();
    // PoliceStoryDecisionAnalytics has the same payload type, so the compiler accepts a handler on
    // the wrong one of the two; choose by name, not by signature.
    [[nodiscard]] static ZRCore::Event<Stage::StagePassStates>& DecisionInputEvent();
    static void SendDecisionInputEvent(Stage::StagePassStates state);
    [[nodiscard]] static ZRCore::Event<Stage::StagePassStates>& PoliceStoryDecisionAnalytics();
    static void SendPoliceStoryDecisionAnalytics(Stage::StagePassStates state);
    // The number is a plain int and the type does not say whether counting starts at zero or one;
    // listeners must follow the raiser's counting.
    [[nodiscard]] static ZRCore::Event<Stage::StagePassStates, int>& StageNumberUpdatedEvent();
    static void SendStageNumberUpdatedEvent(Stage::StagePassStates state, int stageNumber);
    [[nodiscard]] static ZRCore::Event<>& TimelineFinishedPlayingEvent();
    static void SendTimelineFinishedPlayingEvent();
    [[nodiscard]] static ZRCore::Event<>& TaserActivatedEvent();
    static void SendTaserActivatedEvent();
    [[nodiscard]] static ZRCore::Event<>& TaserFiredEvent();
    static void SendTaserFiredEvent();
    [[nodiscard]] static ZRCore::Event<>& TaserHitTargetEvent();
    static void SendTaserHitTargetEvent();
    [[nodiscard]] static ZRCore::Event<>& ContinueFPCEvent();
    static void SendContinueFPCEvent();
    // The string is named localisedKey here and formattedText in NewLicenseSet, though both events
    // have the same type. A handler shared by the two could not tell a key from finished text.
    [[nodiscard]] static ZRCore::Event<const std::string&>& ShowPoliceStoryFail();
    static void SendShowPoliceStoryFail(const std::string& localisedKey);
    [[nodiscard]] static ZRCore::Event<>& PoliceStoryFail();
    static void SendPoliceStoryFail();
    [[nodiscard]] static ZRCore::Event<>& FirstPersonCopSceneLoadedEvent();
    static void SendFirstPersonCopSceneLoadedEvent();
    [[nodiscard]] static ZRCore::Event<>& PlayerReachedEndOfLevelEvent();
    static void SendPlayerReachedEndOfLevelEvent();
    [[nodiscard]] static ZRCore::Event<>& ContinueStoryEvent();
    static void SendContinueStoryEvent();
    [[nodiscard]] static ZRCore::Event<>& SkinToneChangedEvent();
    static void SendSkinToneChangedEvent();

    // City map.
    [[nodiscard]] static ZRCore::Event<CityCrime*>& NewCrime();
    static void SendNewCrimeEvent(CityCrime* cityCrime);
    // Handlers get a modifiable CopCar but not its ownership; one that keeps the pointer must drop
    // it before the car is destroyed.
    [[nodiscard]] static ZRCore::Event<CopCar*>& CopCarReady();
    static void SendCopCarReadyEvent(CopCar* copCar);
    [[nodiscard]] static ZRCore::Event<>& CityTransitionFinished();
    static void SendCityTransitionFinishedEvent();
    [[nodiscard]] static ZRCore::Event<>& LeavingCityMap();
    static void SendLeavingCityMapEvent();
    // The type does not tell which coordinate space the position is in, so raiser and listener
    // must use the same one.
    [[nodiscard]] static ZRCore::Event<engine::Vector3>& MoneyUIPosition();
    static void SendMoneyUIPositionEvent(engine::Vector3 position);
    [[nodiscard]] static ZRCore::Event<int>& ZoneUnlocked();
    static void SendZoneUnlockedEvent(int order);
    [[nodiscard]] static ZRCore::Event<>& ZoneUnlockFinished();
    static void SendZoneUnlockFinishedEvent();

    // Leftover.
    [[nodiscard]] static ZRCore::Event<>& RandomUnlockFinish();
    // Not tied to ZoneUnlockFinished: listeners of that event are not called by this send.
    static void SendRandomUnlockFinishEvent();
};
