/*
 * Supplies the hub's accessors and its send operations. Each macro line names an event with its
 * argument types, and each send obtains its event through the accessor and invokes it with the
 * arguments it was given. The sends test nothing, store nothing and start no second event
 * themselves, so the order of related events and the validity of the pointers rest with the
 * raiser.
 */
#include "game/events/GameplayEvents.h"

#include "sdk/economy/Events/HubEvent.h"

// The first argument is the class, the second the event and the rest its payload types, which must
// agree with the Event type declared in the header: bool, float for ForceCarsToSameSpeedEvent goes
// with Event<bool, float>. An event without payload stops at its name. A new event needs an
// accessor and a send in the header, a line here and a send body below.
ZR_HUB_EVENT(GameplayEvents, MinigameStarted, MinigameType)
ZR_HUB_EVENT(GameplayEvents, MinigameComplete, MinigameType)
ZR_HUB_EVENT(GameplayEvents, MinigameWin)
ZR_HUB_EVENT(GameplayEvents, MinigameLose)
ZR_HUB_EVENT(GameplayEvents, ThemeSelected, const ThemeData*)
ZR_HUB_EVENT(GameplayEvents, CoinCollected)
ZR_HUB_EVENT(GameplayEvents, UIButtonPressEvent, PlayerChoice, MinigameType)
ZR_HUB_EVENT(GameplayEvents, PlayerChoiceEvent, PlayerChoice, bool, MinigameType)
ZR_HUB_EVENT(GameplayEvents, ShowDriverInfoEvent, Driver*)
ZR_HUB_EVENT(GameplayEvents, ShowPullOverRequestEvent, PAInstructionSeverity)
ZR_HUB_EVENT(GameplayEvents, DriverCompiling)
ZR_HUB_EVENT(GameplayEvents, TargetCarPulledOver)
ZR_HUB_EVENT(GameplayEvents, ClearRoadEvent)
ZR_HUB_EVENT(GameplayEvents, StopCarsBehindPlayer, Car*)
ZR_HUB_EVENT(GameplayEvents, FinishedRam)
ZR_HUB_EVENT(GameplayEvents, RamComplete)
ZR_HUB_EVENT(GameplayEvents, HidePlayerChoiceUI)
ZR_HUB_EVENT(GameplayEvents, MoneyTruckScanned, Car*)
ZR_HUB_EVENT(GameplayEvents, ChaseFailed)
ZR_HUB_EVENT(GameplayEvents, ScannerStarted)
ZR_HUB_EVENT(GameplayEvents, ScannerStopped)
ZR_HUB_EVENT(GameplayEvents, ScanningStarted, Car*)
ZR_HUB_EVENT(GameplayEvents, ScannedCar, Car*)
ZR_HUB_EVENT(GameplayEvents, OverrideCars, Car*)
ZR_HUB_EVENT(GameplayEvents, CarOverridden, Car*)
ZR_HUB_EVENT(GameplayEvents, ToggleUpgradeButtons, bool)
ZR_HUB_EVENT(GameplayEvents, ForceCarsToSameSpeedEvent, bool, float)
ZR_HUB_EVENT(GameplayEvents, AcceleratorPressed)
ZR_HUB_EVENT(GameplayEvents, AcceleratorReleased)
ZR_HUB_EVENT(GameplayEvents, RotatePlayerWheel, float)
ZR_HUB_EVENT(GameplayEvents, TooMuchZ, float)
ZR_HUB_EVENT(GameplayEvents, VIPReady)
ZR_HUB_EVENT(GameplayEvents, VIPNoThanks)
ZR_HUB_EVENT(GameplayEvents, ShowInteroUIEvent)
ZR_HUB_EVENT(GameplayEvents, CheckLicense)
ZR_HUB_EVENT(GameplayEvents, NewLicenseSet, const std::string&)
ZR_HUB_EVENT(GameplayEvents, PassportAnimationFinished)
ZR_HUB_EVENT(GameplayEvents, WrongInformationFound)
ZR_HUB_EVENT(GameplayEvents, NoInformationFound)
ZR_HUB_EVENT(GameplayEvents, ApproveButtonPressed)
ZR_HUB_EVENT(GameplayEvents, ArrestButtonPressed)
ZR_HUB_EVENT(GameplayEvents, ShowFlavorText, const FlavorTextData*, FlavorTextType)
ZR_HUB_EVENT(GameplayEvents, SuspectCaught)
ZR_HUB_EVENT(GameplayEvents, InFirstPersonView, bool)
ZR_HUB_EVENT(GameplayEvents, StartPoliceChase)
ZR_HUB_EVENT(GameplayEvents, PoliceChaseEnded)
ZR_HUB_EVENT(GameplayEvents, RoadBlockReady)
ZR_HUB_EVENT(GameplayEvents, UpdateCrossHair, float)
ZR_HUB_EVENT(GameplayEvents, AcceleratorIsDownEvent, bool)
ZR_HUB_EVENT(GameplayEvents, StartedSkipDrivingMinigameEvent)
ZR_HUB_EVENT(GameplayEvents, FinishedSkipDrivingMinigameEvent)
ZR_HUB_EVENT(GameplayEvents, PlayerCrashedEvent)
ZR_HUB_EVENT(GameplayEvents, RestartingDrivingMinigameEvent)
ZR_HUB_EVENT(GameplayEvents, RestartedDrivingMinigameEvent)
ZR_HUB_EVENT(GameplayEvents, PoliceStoryStageStarted)
ZR_HUB_EVENT(GameplayEvents, DecisionInputEvent, Stage::StagePassStates)
ZR_HUB_EVENT(GameplayEvents, PoliceStoryDecisionAnalytics, Stage::StagePassStates)
ZR_HUB_EVENT(GameplayEvents, StageNumberUpdatedEvent, Stage::StagePassStates, int)
ZR_HUB_EVENT(GameplayEvents, TimelineFinishedPlayingEvent)
ZR_HUB_EVENT(GameplayEvents, TaserActivatedEvent)
ZR_HUB_EVENT(GameplayEvents, TaserFiredEvent)
ZR_HUB_EVENT(GameplayEvents, TaserHitTargetEvent)
ZR_HUB_EVENT(GameplayEvents, ContinueFPCEvent)
ZR_HUB_EVENT(GameplayEvents, ShowPoliceStoryFail, const std::string&)
ZR_HUB_EVENT(GameplayEvents, PoliceStoryFail)
ZR_HUB_EVENT(GameplayEvents, FirstPersonCopSceneLoadedEvent)
ZR_HUB_EVENT(GameplayEvents, PlayerReachedEndOfLevelEvent)
ZR_HUB_EVENT(GameplayEvents, ContinueStoryEvent)
ZR_HUB_EVENT(GameplayEvents, SkinToneChangedEvent)
ZR_HUB_EVENT(GameplayEvents, NewCrime, CityCrime*)
ZR_HUB_EVENT(GameplayEvents, CopCarReady, CopCar*)
ZR_HUB_EVENT(GameplayEvents, CityTransitionFinished)
ZR_HUB_EVENT(GameplayEvents, LeavingCityMap)
ZR_HUB_EVENT(GameplayEvents, MoneyUIPosition, engine::Vector3)
ZR_HUB_EVENT(GameplayEvents, ZoneUnlocked, int)
ZR_HUB_EVENT(GameplayEvents, ZoneUnlockFinished)
ZR_HUB_EVENT(GameplayEvents, RandomUnlockFinish)

void GameplayEvents::SendMinigameStarted(MinigameType type) { MinigameStarted().Invoke(type); }
// MinigameWin and MinigameLose are not set off from here; a raiser that wants one of them sends it
// as well.
void GameplayEvents::SendMinigameComplete(MinigameType type) { MinigameComplete().Invoke(type); }
// Carries no MinigameType, so a handler that depends on the mode must know it already, for
// instance from an earlier MinigameStarted.
void GameplayEvents::SendMinigameWinEvent() { MinigameWin().Invoke(); }
void GameplayEvents::SendMinigameLoseEvent() { MinigameLose().Invoke(); }
// The pointer goes out as given, null included, so handlers have to allow for whatever the raisers
// send.
void GameplayEvents::SendThemeSelected(const ThemeData* theme) { ThemeSelected().Invoke(theme); }
void GameplayEvents::SendCoinCollectedEvent() { CoinCollected().Invoke(); }
// Raises the button event only. PlayerChoiceEvent has its own send, and its handlers hear nothing
// of this call.
void GameplayEvents::SendUIButtonPressEvent(PlayerChoice buttonType, MinigameType type) { UIButtonPressEvent().Invoke(buttonType, type); }
// giveProgression is only forwarded; acting on it is left to the handlers.
void GameplayEvents::SendPlayerChoiceEvent(PlayerChoice choice, bool giveProgression, MinigameType type) { PlayerChoiceEvent().Invoke(choice, giveProgression, type); }
// The driver stays with its owner. A handler that stores the pointer beyond the call has to know
// when the driver goes away.
void GameplayEvents::SendShowDriverInfoEvent(Driver* driver) { ShowDriverInfoEvent().Invoke(driver); }
// The event raised is ShowPullOverRequestEvent; look for that name when tracing the listeners.
void GameplayEvents::SendPullOverRequestEvent(PAInstructionSeverity severity) { ShowPullOverRequestEvent().Invoke(severity); }
void GameplayEvents::SendDriverCompiling() { DriverCompiling().Invoke(); }
void GameplayEvents::SendTargetCarPulledOver() { TargetCarPulledOver().Invoke(); }
void GameplayEvents::SendClearRoadEvent() { ClearRoadEvent().Invoke(); }
void GameplayEvents::SendStopCarsBehindPlayer(Car* targetCar) { StopCarsBehindPlayer().Invoke(targetCar); }
void GameplayEvents::SendFinishedRam() { FinishedRam().Invoke(); }
// RamComplete and FinishedRam have separate handler lists. A handler subscribed once to each runs
// twice when both are sent, and a handler on only one of them misses the other.
void GameplayEvents::SendRamComplete() { RamComplete().Invoke(); }
void GameplayEvents::SendHidePlayerChoiceUI() { HidePlayerChoiceUI().Invoke(); }
void GameplayEvents::SendMoneyTruckScanned(Car* moneyTruck) { MoneyTruckScanned().Invoke(moneyTruck); }
void GameplayEvents::SendChaseFailedEvent() { ChaseFailed().Invoke(); }
void GameplayEvents::SendScannerStarted() { ScannerStarted().Invoke(); }
void GameplayEvents::SendScannerStoppedEvent() { ScannerStopped().Invoke(); }
// The start of a scan and the scanned car are separate sends with a pointer each; nothing here
// checks that both name the same car.
void GameplayEvents::SendScanningStarted(Car* car) { ScanningStarted().Invoke(car); }
void GameplayEvents::SendScannedCar(Car* scannedCar) { ScannedCar().Invoke(scannedCar); }
// Takes the car to replace, while the next send takes the overridden one. Both are Car*, so the
// compiler does not notice if the two sends are swapped.
void GameplayEvents::SendOverrideCars(Car* carToReplace) { OverrideCars().Invoke(carToReplace); }
void GameplayEvents::SendCarOverridden(Car* overriddenCar) { CarOverridden().Invoke(overriddenCar); }
void GameplayEvents::SendToggleUpgradeButtons(bool showButtons) { ToggleUpgradeButtons().Invoke(showButtons); }
// The speed is delivered whatever the flag says: false with 20 arrives as false and 20, so a
// handler must read force before it uses speed.
void GameplayEvents::SendForceCarsToSameSpeed(bool force, float speed) { ForceCarsToSameSpeedEvent().Invoke(force, speed); }
void GameplayEvents::SendAcceleratorPressedEvent() { AcceleratorPressed().Invoke(); }
void GameplayEvents::SendAccelertorReleasedEvent() { AcceleratorReleased().Invoke(); }
// The angle is neither wrapped nor clamped: 370 arrives as 370. Raisers and handlers must agree on
// its unit and range.
void GameplayEvents::SendRotatePlayerWheelEvent(float angle) { RotatePlayerWheel().Invoke(angle); }
// Makes no comparison. The raiser decides when an offset is worth reporting and how often.
void GameplayEvents::SendTooMuchZEvent(float offset) { TooMuchZ().Invoke(offset); }
void GameplayEvents::SendVIPReadyEvent() { VIPReady().Invoke(); }
void GameplayEvents::SendVIPNoThanksEvent() { VIPNoThanks().Invoke(); }
void GameplayEvents::SendShowInteroUIEvent() { ShowInteroUIEvent().Invoke(); }
void GameplayEvents::SendCheckLicenseEvent() { CheckLicense().Invoke(); }
// Handlers receive the caller's string by reference. One that needs the text later must copy it,
// because a temporary passed here is destroyed when the calling statement ends.
void GameplayEvents::SendNewLicenseSet(const std::string& formattedText) { NewLicenseSet().Invoke(formattedText); }
void GameplayEvents::SendPassportAnimationFinished() { PassportAnimationFinished().Invoke(); }
void GameplayEvents::SendWrongInformationFoundEvent() { WrongInformationFound().Invoke(); }
void GameplayEvents::SendNoInformationFoundEvent() { NoInformationFound().Invoke(); }
void GameplayEvents::SendApproveButtonPressedEvent() { ApproveButtonPressed().Invoke(); }
void GameplayEvents::SendArrestButtonPressedEvent() { ArrestButtonPressed().Invoke(); }
// Does not check that the data and the type fit each other; the raiser has to pass a matching
// pair.
void GameplayEvents::SendShowFlavorEvent(const FlavorTextData* flavorTextData, FlavorTextType flavorTextType) { ShowFlavorText().Invoke(flavorTextData, flavorTextType); }
void GameplayEvents::SendSuspectCaught() { SuspectCaught().Invoke(); }
// The value is not remembered. A component that subscribes after a send of true learns nothing of
// it until the next send.
void GameplayEvents::SendInFirstPersonView(bool inFirstPerson) { InFirstPersonView().Invoke(inFirstPerson); }
void GameplayEvents::SendStartPoliceChaseEvent() { StartPoliceChase().Invoke(); }
void GameplayEvents::SendPoliceChaseEndedEvent() { PoliceChaseEnded().Invoke(); }
void GameplayEvents::SendRoadBlockReadyEvent() { RoadBlockReady().Invoke(); }
// Values are not added up: two sends of 0.1 arrive as two separate calls with 0.1.
void GameplayEvents::SendUpdateCrosshair(float delta) { UpdateCrossHair().Invoke(delta); }
// Independent of AcceleratorPressed and AcceleratorReleased, whose handlers are not called from
// here. Equal values are not filtered out, so sending true twice calls the handlers twice.
void GameplayEvents::SendAcceleratorIsDownEvent(bool isDown) { AcceleratorIsDownEvent().Invoke(isDown); }
void GameplayEvents::SendStartedSkipDrivingMinigameEvent() { StartedSkipDrivingMinigameEvent().Invoke(); }
void GameplayEvents::SendFinishedSkipDrivingMinigameEvent() { FinishedSkipDrivingMinigameEvent().Invoke(); }
void GameplayEvents::SendPlayerCrashedEvent() { PlayerCrashedEvent().Invoke(); }
// Does not lead to RestartedDrivingMinigameEvent by itself; the raiser sends that one when the
// restart is done.
void GameplayEvents::SendRestartingDrivingMinigameEvent() { RestartingDrivingMinigameEvent().Invoke(); }
void GameplayEvents::SendRestartedDrivingMinigameEvent() { RestartedDrivingMinigameEvent().Invoke(); }
void GameplayEvents::SendPoliceStoryStageStarted() { PoliceStoryStageStarted().Invoke(); }
void GameplayEvents::SendDecisionInputEvent(Stage::StagePassStates state) { DecisionInputEvent().Invoke(state); }
// Has the payload of DecisionInputEvent but its own handlers, so a decision reaches them only if
// this send is made too.
void GameplayEvents::SendPoliceStoryDecisionAnalytics(Stage::StagePassStates state) { PoliceStoryDecisionAnalytics().Invoke(state); }
// State and number travel in one call, so a handler never has to pair them up from two events. The
// number is not checked for range.
void GameplayEvents::SendStageNumberUpdatedEvent(Stage::StagePassStates state, int stageNumber) { StageNumberUpdatedEvent().Invoke(state, stageNumber); }
void GameplayEvents::SendTimelineFinishedPlayingEvent() { TimelineFinishedPlayingEvent().Invoke(); }
void GameplayEvents::SendTaserActivatedEvent() { TaserActivatedEvent().Invoke(); }
void GameplayEvents::SendTaserFiredEvent() { TaserFiredEvent().Invoke(); }
void GameplayEvents::SendTaserHitTargetEvent() { TaserHitTargetEvent().Invoke(); }
void GameplayEvents::SendContinueFPCEvent() { ContinueFPCEvent().Invoke(); }
// Separate from PoliceStoryFail, which carries no string; neither send raises the other.
void GameplayEvents::SendShowPoliceStoryFail(const std::string& localisedKey) { ShowPoliceStoryFail().Invoke(localisedKey); }
void GameplayEvents::SendPoliceStoryFail() { PoliceStoryFail().Invoke(); }
void GameplayEvents::SendFirstPersonCopSceneLoadedEvent() { FirstPersonCopSceneLoadedEvent().Invoke(); }
void GameplayEvents::SendPlayerReachedEndOfLevelEvent() { PlayerReachedEndOfLevelEvent().Invoke(); }
void GameplayEvents::SendContinueStoryEvent() { ContinueStoryEvent().Invoke(); }
void GameplayEvents::SendSkinToneChangedEvent() { SkinToneChangedEvent().Invoke(); }
// The pointer is not const, so a handler may change the crime, and the handlers after it see the
// change.
void GameplayEvents::SendNewCrimeEvent(CityCrime* cityCrime) { NewCrime().Invoke(cityCrime); }
void GameplayEvents::SendCopCarReadyEvent(CopCar* copCar) { CopCarReady().Invoke(copCar); }
void GameplayEvents::SendCityTransitionFinishedEvent() { CityTransitionFinished().Invoke(); }
void GameplayEvents::SendLeavingCityMapEvent() { LeavingCityMap().Invoke(); }
// The position is a copy taken at the send. If the place moves afterwards, it has to be sent
// again.
void GameplayEvents::SendMoneyUIPositionEvent(engine::Vector3 position) { MoneyUIPosition().Invoke(position); }
// Only this event carries the order. ZoneUnlockFinished has no payload, so a handler that needs
// the number at the end must keep it from here.
void GameplayEvents::SendZoneUnlockedEvent(int order) { ZoneUnlocked().Invoke(order); }
void GameplayEvents::SendZoneUnlockFinishedEvent() { ZoneUnlockFinished().Invoke(); }
void GameplayEvents::SendRandomUnlockFinishEvent() { RandomUnlockFinish().Invoke(); }
