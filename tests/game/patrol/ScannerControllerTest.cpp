/*
 * Drives the number plate scanner through its states with touches, direct calls and gameplay
 * events, and checks its state, fade, progress and the order of the events raised. A state change
 * is a request: the latest one is kept and carried out in the next frame, which is why frames are
 * run between an action and its state check. The fixture logs raised events by name in events and
 * interstitial requests in m_ads. Tests bring the scanner to SEARCHING first, often finish a scan,
 * and clear the log just before the action they measure.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/patrol/HandOverManager.h"
#include "game/progression/ProgressionManager.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "tests/game/patrol/ScannerFixture.h"

namespace {

using States = ScannerController::ScannerStates;
using Strings = std::vector<std::string>;

// Adds nothing itself, but names the suite and is the base of the two parameterised suites below.
class ScannerControllerTest : public zrtest::ScannerFixture {};

// Each row: what happens in one frame from a start state, and the state of the next frame.
struct TransitionCase {
    const char* name;
    States from;
    // Takes the scanner as an argument because the table is built before a fixture exists; the
    // rows that act through events ignore it.
    std::function<void(ScannerController&)> requests;
    States expected;
};

// Uses WithParamInterface rather than TestWithParam, since the fixture already brings in the test
// base class and a second copy would clash.
class ScannerTransitionTest : public ScannerControllerTest,
                              public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(ScannerTransitionTest, SwitchesInTheNextFrameToTheLastRequest) {
    const TransitionCase& row = GetParam();
    BringToSearching();
    // BringToSearching has already set up the other start state. WAITING needs a parking as well,
    // with a margin of 0.1 s for the fade to end.
    if (row.from == States::WAITING) {
        m_scanner->DeActivateScanner();
        RunFor(FADE_TIME + 0.1f);
        ASSERT_EQ(m_scanner->CurrentState(), States::WAITING);
    }
    row.requests(*m_scanner);
    EXPECT_EQ(m_scanner->CurrentState(), row.from) << "a request is only recorded";
    RunFrames(1);
    EXPECT_EQ(m_scanner->CurrentState(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScannerTransitionTest,
    ::testing::Values(
        TransitionCase{"EnableFromWaiting", States::WAITING, [](ScannerController& s) { s.EnableScanner(); },
                       States::SEARCHING},
        TransitionCase{"AcceleratorReleasedFromWaiting", States::WAITING,
                       [](ScannerController&) { GameplayEvents::SendAccelertorReleasedEvent(); }, States::SEARCHING},
        TransitionCase{"AcceleratorPressedWhileSearching", States::SEARCHING,
                       [](ScannerController&) { GameplayEvents::SendAcceleratorPressedEvent(); }, States::WAITING},
        TransitionCase{"FollowAfterReturn", States::SEARCHING,
                       [](ScannerController& s) {
                           // Two opposing requests in one frame: the later one parks the scanner.
                           // The next row makes the same calls in reverse and ends in SEARCHING.
                           s.ReturnToSearching();
                           s.StopScanningCarWithFollow({});
                       },
                       States::WAITING},
        TransitionCase{"ReturnAfterFollow", States::SEARCHING,
                       [](ScannerController& s) {
                           s.StopScanningCarWithFollow({});
                           s.ReturnToSearching();
                       },
                       States::SEARCHING},
        TransitionCase{"StopFromWaiting", States::WAITING, [](ScannerController& s) { s.StopScanningCar({}); },
                       States::SEARCHING},
        TransitionCase{"ResetFromWaiting", States::WAITING, [](ScannerController& s) { s.ResetScanner(); },
                       States::SEARCHING},
        TransitionCase{"RamPress", States::SEARCHING,
                       [](ScannerController&) {
                           GameplayEvents::SendUIButtonPressEvent(PlayerChoice::RAM, MinigameType::PATROL);
                       },
                       States::WAITING},
        TransitionCase{"RamPressOfAnotherMode", States::SEARCHING,
                       [](ScannerController&) {
                           // The same button sent for another minigame must leave the patrol
                           // scanner alone.
                           GameplayEvents::SendUIButtonPressEvent(PlayerChoice::RAM, MinigameType::CHASE);
                       },
                       States::SEARCHING}),
    [](const ::testing::TestParamInfo<TransitionCase>& info) { return std::string(info.param.name); });

// Deactivating stops the scan (SEARCHING requested) and parks in WAITING in the same frame: the
// later request wins, and only an allowed scanner goes back to searching.
TEST_F(ScannerControllerTest, TheAcceleratorParksTheScannerAndOnlyAnAllowedScannerReturns) {
    BringToSearching();
    GameplayEvents::SendAcceleratorPressedEvent();
    RunFor(FADE_TIME + 0.1f);
    EXPECT_EQ(m_scanner->CurrentState(), States::WAITING);
    EXPECT_TRUE(m_scanner->IsFadedOut());
    EXPECT_FALSE(m_scanner->ShouldScannerBeActive());

    m_scanner->ResetScanner();  // not allowed for a frame, then allowed again
    RunFrames(1);
    // Parks without the accelerator this time, so the release below meets a scanner that was
    // allowed again by the reset.
    m_scanner->StopScanningCarWithFollow({});
    RunFrames(2);
    ASSERT_EQ(m_scanner->CurrentState(), States::WAITING);
    GameplayEvents::SendAccelertorReleasedEvent();
    RunFrames(1);
    EXPECT_EQ(m_scanner->CurrentState(), States::SEARCHING);
    EXPECT_TRUE(m_scanner->ShouldScannerBeActive());
}

TEST_F(ScannerControllerTest, TheShopParksAnActiveScannerAndSwitchesItsObjectOff) {
    BringToSearching();
    ASSERT_TRUE(m_scanner->ShouldScannerBeActive());

    // The checks follow without a frame between, so the object is switched off and scanning is
    // blocked inside the event itself.
    ZRGameplay::ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);
    EXPECT_FALSE(m_scanner->gameObject()->activeSelf());
    EXPECT_FALSE(m_scanner->CanScan());
    // Has to reach the scanner while its object is inactive; a subscription dropped on
    // deactivation would leave it off for good.
    ZRGameplay::ObjectCustomisationEvents::SendObjectCustomisationScreenShown(false);
    EXPECT_TRUE(m_scanner->gameObject()->activeSelf());
    EXPECT_TRUE(m_scanner->CanScan());
    RunFrames(1);
    EXPECT_EQ(m_scanner->CurrentState(), States::SEARCHING);
}

TEST_F(ScannerControllerTest, AFadedOutScannerStartsNoScan) {
    // Enables the scanner by hand instead of using BringToSearching, so that the touch falls
    // within the fade-in.
    RunFrames(1);
    m_scanner->EnableScanner();
    engine::Input::PressFinger(FINGER, {100.0f, 100.0f});
    RunFrames(2);
    EXPECT_TRUE(m_scanner->IsFadedOut()) << "the fade-in on entering SEARCHING has not ended";
    EXPECT_EQ(m_scanner->CurrentState(), States::SEARCHING);
    // The finger has stayed down all along: the same touch starts the scan once the fade-in is
    // over, with no second press.
    RunFor(FADE_TIME + 0.1f);
    EXPECT_EQ(m_scanner->CurrentState(), States::SCANNING);
}

TEST_F(ScannerControllerTest, ATouchOnThePlateScansItWhileTheFingerIsUp) {
    BringToSearching();
    engine::Input::PressFinger(FINGER, {100.0f, 100.0f});
    // One frame for the touch to request the scan and one for the state to switch.
    RunFrames(2);
    ASSERT_EQ(m_scanner->CurrentState(), States::SCANNING);
    EXPECT_EQ(m_scanner->TargetNumberPlate(), m_car.plate);
    EXPECT_EQ(m_sprite->color(), HITTING);
    EXPECT_EQ(events, (Strings{"ReleaseSpeed", "ForceSpeed", "ScannerStarted"}));

    engine::Input::ReleaseFinger(FINGER);  // lifting the finger does not stop a scan
    // Stops after 120 frames at most, so a scan that never ends fails the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 120 && m_scanner->CurrentState() == States::SCANNING; ++frame) RunFrames(1);
    EXPECT_EQ(m_scanner->CurrentState(), States::SCANNED);
    EXPECT_TRUE(m_car.plate->HasBeenScanned());
    // Comparing the whole list also shows that the interstitial was asked for just once.
    EXPECT_EQ(m_ads->requests, Strings{std::string(ScannerController::INTERSTITIAL_AFTER_SCAN)});
}

TEST_F(ScannerControllerTest, TheScannedSideEffectsComeInOrder) {
    BringToSearching();
    // Both flags start at the failing value, so the test also fails if an event is never raised.
    // The handlers read the state while the event is being sent, which is the one moment when the
    // order shows.
    bool scannedBeforeInfo = false;
    bool storedBeforeScannedCar = true;
    auto info = GameplayEvents::ShowDriverInfoEvent().Subscribe(
        [&](Driver*) { scannedBeforeInfo = m_car.plate->HasBeenScanned(); });
    auto scanned = GameplayEvents::ScannedCar().Subscribe(
        [&](Car*) { storedBeforeScannedCar = HandOverManager::Instance()->StoredCar() != nullptr; });

    ScanToTheEnd();

    EXPECT_EQ(events, (Strings{"ReleaseSpeed", "ForceSpeed", "ScannerStarted", "ScanningStarted", "ShowDriverInfo",
                               "ScannedCar"}));
    EXPECT_TRUE(scannedBeforeInfo) << "the plate is marked scanned first";
    EXPECT_FALSE(storedBeforeScannedCar) << "the hand-over follows the scanned-car event";
    EXPECT_EQ(HandOverManager::Instance()->StoredCar(), m_car.car);
    EXPECT_EQ(m_scanner->GreensScannedInARow(), 1);
    EXPECT_EQ(m_scanner->PullOver().RequestCount(), 0);
    EXPECT_FLOAT_EQ(m_scanner->ScanProgress(), 1.0f);
    EXPECT_FLOAT_EQ(m_car.outline->OutlineWidth(), Car::OUTLINE_VALUE) << "the scanned car is highlighted";
}

// Every second good scan in a row replaces a driver, raised before the driver's details show; a
// driver with a bad crime breaks the row.
TEST_F(ScannerControllerTest, GoodScansInARowReplaceADriver) {
    // 10 to the side is out of the aim. The spare cars wait at x 10 and 20, and a car already
    // scanned is moved to x 30.
    const engine::Vector3 aside{10.0f, 0.0f, CAR_DISTANCE};
    const TestCar second = MakeCar("Drivers/Good", CAR_DISTANCE);
    const TestCar bad = MakeCar("Drivers/Bad", CAR_DISTANCE);
    second.car->transform()->SetPosition(aside);
    bad.car->transform()->SetPosition(aside + engine::Vector3(10.0f, 0.0f, 0.0f));
    BringToSearching();
    ScanToTheEnd();
    // Swaps the cars before stopping the scan, so the scanner returns to SEARCHING with the next
    // plate ahead. The log is cleared last, so the counts that follow cover the next scan alone.
    auto bringAhead = [&](const TestCar& next, const TestCar& previous) {
        previous.car->transform()->SetPosition(aside + engine::Vector3(20.0f, 0.0f, 0.0f));
        next.car->transform()->SetPosition({0.0f, 0.0f, CAR_DISTANCE});
        m_scanner->StopScanningCar({});
        RunFrames(2);
        events.clear();
    };

    // The replacement goes into the scanned car itself, as the traffic does it, and the scan hands
    // over the driver the car has now.
    const auto replacement = Load("Drivers/Bad");
    const Driver* handedOver = nullptr;
    const ZRCore::Subscription replace =
        GameplayEvents::OverrideCars().Subscribe([&replacement](Car* car) { car->OverrideCar(replacement); });
    const ZRCore::Subscription show =
        GameplayEvents::ShowDriverInfoEvent().Subscribe([&handedOver](Driver* driver) { handedOver = driver; });
    bringAhead(second, m_car);
    ScanToTheEnd();
    // The first good scan made the row 1. This one completes the pair, raises the replacement and
    // sets the row back to 0.
    EXPECT_EQ(Count("OverrideCars"), 1);
    EXPECT_LT(std::find(events.begin(), events.end(), "OverrideCars"),
              std::find(events.begin(), events.end(), "ShowDriverInfo"));
    EXPECT_EQ(m_scanner->GreensScannedInARow(), 0);
    ASSERT_NE(handedOver, nullptr);
    // Holds because the driver is looked up after the replacement; one fetched earlier would still
    // be the good driver this car was made with.
    EXPECT_EQ(handedOver, second.car->CarDriver());
    EXPECT_EQ(handedOver->HighestCrime(), CrimeType::BAD);

    bringAhead(bad, second);
    ScanToTheEnd();
    EXPECT_EQ(Count("ShowDriverInfo"), 1);
    // The bad driver's details are shown as usual, but nobody is replaced and the row stays at 0.
    EXPECT_EQ(Count("OverrideCars"), 0);
    EXPECT_EQ(m_scanner->GreensScannedInARow(), 0);
}

// A scan that loses its plate keeps the plate's progress, and the next scan of that plate goes on
// from there rather than from an empty bar.
TEST_F(ScannerControllerTest, AnInterruptedScanResumes) {
    BringToSearching();
    engine::Input::PressFinger(FINGER, {100.0f, 100.0f});
    // Fills to about half and then breaks off, with a cap of 120 frames in case the bar never gets
    // there.
    for (int frame = 0; frame < 120 && m_scanner->ScanProgress() < 0.5f; ++frame) RunFrames(1);
    engine::Input::ReleaseFinger(FINGER);
    m_car.car->transform()->SetPosition({10.0f, 0.0f, CAR_DISTANCE});  // out of the aim
    RunFrames(2);
    EXPECT_EQ(m_scanner->CurrentState(), States::SEARCHING);
    EXPECT_EQ(m_scanner->TargetNumberPlate(), nullptr);
    // The scanner's own bar is emptied, while the plate keeps what it had reached.
    EXPECT_FLOAT_EQ(m_scanner->ScanProgress(), 0.0f);
    const float reached = m_car.plate->GetScanPercentage();
    // The loop stopped just past 0.5 and a little more may have been added before the loss was
    // noticed. The bounds make sure there is progress to keep and a good part still to fill.
    ASSERT_GT(reached, 0.4f);
    ASSERT_LT(reached, 0.8f);

    RunFor(INTRO_TIME + 0.1f);  // the outro ends and the scanner may scan again
    m_car.car->transform()->SetPosition({0.0f, 0.0f, CAR_DISTANCE});
    engine::Input::PressFinger(FINGER, {100.0f, 100.0f});
    RunFrames(3);
    ASSERT_EQ(m_scanner->CurrentState(), States::SCANNING);
    EXPECT_GT(m_car.plate->GetScanPercentage(), reached) << "the fill goes on from where it stopped";
    // The bar on show must be past the old value too, so it was restored from the plate and not
    // started from 0.
    EXPECT_GT(m_scanner->ScanProgress(), reached);
}

TEST_F(ScannerControllerTest, MovingTheFingerFarDuringTheFillStopsTheScan) {
    BringToSearching();
    engine::Input::PressFinger(FINGER, {100.0f, 100.0f});
    RunFrames(2);
    ASSERT_EQ(m_scanner->CurrentState(), States::SCANNING);
    RunFor(INTRO_TIME);  // the first scan's fill starts when its intro ends
    ASSERT_EQ(m_scanner->CurrentState(), States::SCANNING);
    events.clear();
    m_scanner->ControlChanged({5.0f, 0.0f});  // beyond the unlock distance in one step
    RunFrames(1);
    // The stop is raised in the frame that notices the movement, while the state changes one frame
    // later.
    EXPECT_EQ(events, (Strings{"ReleaseSpeed", "ScannerStopped", "ScannerStopped"}));
    RunFrames(1);
    EXPECT_EQ(m_scanner->CurrentState(), States::SEARCHING);
}

TEST_F(ScannerControllerTest, StoppingRaisesScannerStoppedTwiceAndParkingOnce) {
    BringToSearching();
    events.clear();
    m_scanner->StopScanningCar({});
    // A full stop raises the event twice and parking raises it once, both within the call.
    // Listeners must therefore put up with a repeat.
    EXPECT_EQ(events, (Strings{"ScannerStopped", "ScannerStopped"}));
    events.clear();
    m_scanner->StopScanningCarWithFollow({});
    EXPECT_EQ(events, Strings{"ScannerStopped"});
}

// Both outros call back once their animation has ended.
TEST_F(ScannerControllerTest, TheOutroCallsBackWhenItEnds) {
    BringToSearching();
    int completed = 0;
    m_scanner->StopScanningCarWithFollow([&completed] { ++completed; });
    RunFrames(2);
    // The switch to WAITING has been carried out by now, so the callback hangs on the end of the
    // outro and not on the state change.
    EXPECT_EQ(completed, 0);
    RunFor(INTRO_TIME + 0.1f);
    EXPECT_EQ(completed, 1);
}

TEST_F(ScannerControllerTest, AScannedPlateCannotBeScannedAgain) {
    BringToSearching();
    ScanToTheEnd();
    m_scanner->StopScanningCar({});
    RunFrames(2);
    events.clear();
    engine::Input::PressFinger(FINGER, {100.0f, 100.0f});
    RunFrames(5);
    EXPECT_EQ(m_scanner->CurrentState(), States::SEARCHING);
    // The car still stands ahead, yet the sprite shows a miss: a scanned plate no longer counts as
    // a hit.
    EXPECT_EQ(m_sprite->color(), NOT_HITTING);
    EXPECT_EQ(Count("ScannerStarted"), 0);
}

// The ram press needs a visible scanner: it fades out and parks the scanner once, and a second
// press while faded out changes nothing.
TEST_F(ScannerControllerTest, TheRamPressParksOnlyAVisibleScanner) {
    BringToSearching();
    ScanToTheEnd();
    RunFrames(1);
    events.clear();
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::RAM, MinigameType::PATROL);
    // True although no frame has run: the scanner counts as faded out from the start of its
    // fade-out, just as it does until its fade-in has ended.
    EXPECT_TRUE(m_scanner->IsFadedOut());
    // A single ScannerStopped is the mark of parking; a full stop would log two.
    EXPECT_EQ(events, Strings{"ScannerStopped"});
    RunFrames(1);
    EXPECT_EQ(m_scanner->CurrentState(), States::WAITING);

    events.clear();
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::RAM, MinigameType::PATROL);
    EXPECT_TRUE(events.empty());
}

// A let-go while the bar would be filled by it gives no progress; otherwise it gives its value. Either
// way the car loses its highlight and the scanner waits for the interstitial and then stops and
// searches again.
class ScannerLetGoTest : public ScannerControllerTest, public ::testing::WithParamInterface<float> {};

TEST_P(ScannerLetGoTest, ALetGoThatWouldFillTheBarGivesNoProgress) {
    BringToSearching();
    ScanToTheEnd();
    RunFrames(1);
    ProgressionManager* progression = ProgressionManager::Instance();
    // With a parameter of 0 the bar stays as the scan left it.
    if (GetParam() > 0.0f) progression->AddToProgress(GetParam());
    const float progressBefore = progression->LevelProgressionPercent();
    // Worked out from the bar's real value after the scan and the added progress, where 1 is a
    // full bar. Reaching exactly 1 counts as filling it.
    const bool wouldFill = progressBefore + LET_GO_VALUE >= 1.0f;
    // Empty until the choice is raised, which tells an event that never came from one that came
    // with false.
    std::optional<bool> giveProgression;
    auto choice = GameplayEvents::PlayerChoiceEvent().Subscribe(
        [&](PlayerChoice, bool give, MinigameType) { giveProgression = give; });
    events.clear();

    ASSERT_FLOAT_EQ(m_car.outline->OutlineWidth(), Car::OUTLINE_VALUE);
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::PATROL);
    EXPECT_EQ(events, (Strings{"ReleaseSpeed", "PlayerChoice"}));
    EXPECT_EQ(m_car.outline->OutlineWidth(), 0.0f) << "the car let go is no longer highlighted";
    ASSERT_TRUE(giveProgression);
    EXPECT_EQ(*giveProgression, !wouldFill);
    // Two truths are compared: the bar must have grown when the let-go would not fill it, and must
    // not have grown when it would.
    EXPECT_EQ(progression->LevelProgressionPercent() > progressBefore, !wouldFill);
    ASSERT_FALSE(m_ads->requests.empty());
    // The interstitial after the scan may come earlier in the list, so the last request is the one
    // to look at.
    EXPECT_EQ(m_ads->requests.back(), ScannerController::INTERSTITIAL_AFTER_FOLLOW);

    events.clear();
    // Until here the log held no ScannerStopped. Finishing the interstitial is what lets the
    // scanner stop, so an interstitial that never reports its end would leave it waiting.
    m_ads->FinishAll();
    EXPECT_EQ(events, (Strings{"ScannerStopped", "ScannerStopped"}));
    RunFor(INTRO_TIME + 0.1f);
    EXPECT_EQ(m_scanner->CurrentState(), States::SEARCHING);
}

// One run leaves the bar alone and one adds 0.85 first; the test itself decides which answer to
// expect from where the bar then stands.
INSTANTIATE_TEST_SUITE_P(BarBefore, ScannerLetGoTest, ::testing::Values(0.0f, 0.85f));

TEST_F(ScannerControllerTest, ALetGoWhileSearchingIsIgnored) {
    BringToSearching();
    events.clear();
    // Without a scanned car there is nobody to let go, so neither a choice nor an interstitial may
    // come of it.
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::PATROL);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(m_ads->requests.empty());
}

}  // namespace
