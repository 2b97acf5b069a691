#include "PatrolRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "PlatePatience.h"
#include "PlayRows.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/ScannerController.h"
#include "game/screens/patrol/PatrolGameScreen.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

using play_rows::PressOn;
using play_rows::WorstCrime;

namespace {

// The aim as a player's thumb has learnt it, in fractions of the screen width: how far the thumb
// reaches from where it went down, how far it drags per degree of turn, and its longest move in one
// look. Each look it closes part of the miss it sees, and it holds still once the aim is on the plate.
constexpr float FULL_AIM_DRAG = 0.15f;
constexpr float AIM_DRAG_PER_DEGREE = 0.02f;
constexpr float MAX_AIM_STEP = 0.02f;
constexpr float AIM_CORRECTION = 0.5f;
constexpr float ON_THE_PLATE_DEGREES = 0.4f;
// How far the scanner's beam reaches as a player has seen it, in metres: a car further ahead is
// not aimed at but caught up with, with the pedal where there is one.
constexpr float BEAM_REACH = 38.0f;
// How far the beam swings to either side and up or down from straight ahead, in degrees, as a
// player has seen it stop.
constexpr float BEAM_SWING = 9.5f;
// Settled behind a followed car as a player sees it: in its lane (the two cars' lines this near),
// this far behind, in metres, and at its speed (this near, in metres a second).
constexpr float SAME_LANE_METRES = 1.0f;
// How far to either side of the line of sight a car ahead hides a plate, in metres: half a car's
// width and a little more, as a player sees it.
constexpr float HIDING_HALF_WIDTH = 1.25f;
constexpr float LOUDSPEAKER_REACH = 15.0f;
constexpr float SAME_SPEED = 0.1f;

constexpr std::string_view PATROL_SCREEN = "PatrolGameScreen";
// The label of a tool's padlock on a locked decision button: the level that opens it.
constexpr std::string_view LOCK_LABEL = "Level";

// The patrol's HUD is up: the touch area for the aim and the pedal show whether or not any text does.
bool OnThePatrolScreen() { return engine::Object::FindObjectOfType<PatrolGameScreen>() != nullptr; }

// The driver whose plate the scanner has read.
const Driver* ScannedDriver() {
    const PlayerCar* car = CarManager::GetCurrentPlayerCar();
    const ScannerController* scanner = car ? car->Scanner() : nullptr;
    const NumberPlate* plate = scanner ? scanner->TargetNumberPlate() : nullptr;
    return plate ? plate->driver() : nullptr;
}

// A player pulls over whoever has done wrong, rams the worst, and lets the rest go.
std::string_view PatrolDecision() {
    switch (WorstCrime(ScannedDriver())) {
        case CrimeType::BAD:
            return "RamButton";
        case CrimeType::NEUTRAL:
            return "PullOverButton";
        default:
            return "LetGoButton";
    }
}

// The decisions from the harshest to the mildest.
constexpr std::array<std::string_view, 3> PATROL_DECISIONS = {"RamButton", "PullOverButton", "LetGoButton"};

// The button to press on the scanned driver: the chosen decision, or where its tool is still
// locked (its padlock shows the level that opens it) or it is not on the screen, the next milder
// one. Null while the button to press is cooling down.
const engine::ui::Inspector::ButtonInfo* DecisionToPress(const ScreenView& view) {
    const auto chosen = std::ranges::find(PATROL_DECISIONS, PatrolDecision());
    for (const std::string_view name : std::ranges::subrange(chosen, PATROL_DECISIONS.end())) {
        const auto* button = view.ButtonOn(PATROL_SCREEN, name);
        if (button && button->interactable) return button;
        if (button && !view.ShowsTextAt(button->path + "/" + std::string(LOCK_LABEL))) return nullptr;
    }
    return nullptr;
}

// The pull-over slot shows its first look, the pull-over, until the pull-over is chosen, and the
// loudspeaker from then on.
bool DecisionTaken(const ScreenView& view) {
    const auto* slot = view.ButtonOn(PATROL_SCREEN, "PullOverButton");
    return slot && view.ShowsTextAt(slot->path + "/PA/Label");
}

PlayRow DecideOnTheScannedDriver() {
    return {.situation = "patrol: judging the scanned driver",
            .playMode = MinigameType::PATROL,
            .applies =
                [](const ScreenView& view, const Hands&) {
                    return view.PressableButtonOn(PATROL_SCREEN, "LetGoButton") && !DecisionTaken(view);
                },
            // The plate is read: the aiming thumb comes off the screen (a pointer still held keeps
            // the pedal that a let-go brings back faded out). Nothing is pressed while the button to
            // press cools down.
            .act =
                [](const ScreenView& view, Hands& hands) {
                    hands.LiftAim();
                    if (const auto* button = DecisionToPress(view)) Hands::Press(button->path);
                },
            .reactionSeconds = 0.3f};
}

// The patrol car has settled close behind the car it follows, in its lane and at its speed: the
// driver can hear the loudspeaker.
bool CloseBehindTheTarget(const RoadSnapshot& road) {
    const RoadSnapshot::Car* patrol = road.Patrol();
    const auto target = std::ranges::find_if(road.Cars(), [](const RoadSnapshot::Car& car) { return car.target; });
    if (!patrol || target == road.Cars().end()) return false;
    const float gap = target->z - patrol->z;
    return std::abs(target->x - patrol->x) < SAME_LANE_METRES && gap > 0.0f && gap < LOUDSPEAKER_REACH &&
           std::abs(target->speed - patrol->speed) < SAME_SPEED;
}

// Once the pull-over is chosen, the loudspeaker, each time the patrol car is close behind the driver.
PlayRow UseTheLoudspeaker() {
    PlayRow row = PressOn("patrol: loudspeaker", MinigameType::PATROL, PATROL_SCREEN,
                          [] { return std::string_view("PullOverButton"); });
    row.applies = [](const ScreenView& view, const Hands&) {
        return DecisionTaken(view) && CloseBehindTheTarget(view.Road()) &&
               view.PressableButtonOn(PATROL_SCREEN, "PullOverButton");
    };
    return row;
}

// Whether the beam can swing onto the car's plate; without the scanner shown there is no telling.
bool WithinTheBeamsSwing(const RoadSnapshot::Car& car) {
    return !car.aimMiss ||
           (std::abs(car.aimMiss->plateRight) <= BEAM_SWING && std::abs(car.aimMiss->plateDown) <= BEAM_SWING);
}

// Whether another car ahead stands on the line of sight from the patrol car to this one, hiding its
// plate; the picture changes only once the cars move.
bool HiddenBehindAnother(const RoadSnapshot::Car& car, const RoadSnapshot& road) {
    const RoadSnapshot::Car& patrol = *road.Patrol();
    const float ahead = car.z - patrol.z;
    return std::ranges::any_of(road.Cars(), [&](const RoadSnapshot::Car& other) {
        if (other.patrol || other.z <= patrol.z || other.z >= car.z) return false;
        const float sightX = patrol.x + (car.x - patrol.x) * (other.z - patrol.z) / ahead;
        return std::abs(other.x - sightX) < HIDING_HALF_WIDTH;
    });
}

// The car a player aims at: the scanner's target while it has one, else the nearest car ahead of
// the patrol car whose plate is still unread, within the beam's swing, in sight and not given up.
const RoadSnapshot::Car* NextPlateAhead(const RoadSnapshot& road, const PlatePatience& patience) {
    const RoadSnapshot::Car* patrol = road.Patrol();
    if (!patrol) return nullptr;
    const float now = engine::Time::unscaledTime();
    const RoadSnapshot::Car* next = nullptr;
    for (const RoadSnapshot::Car& car : road.Cars()) {
        if (car.patrol || car.scanned || HiddenBehindAnother(car, road) || patience.GivenUp(car.plate, now)) continue;
        if (car.target) return &car;
        if (car.z <= patrol->z || !WithinTheBeamsSwing(car)) continue;
        if (!next || car.z < next->z) next = &car;
    }
    return next;
}

// Whether the beam reaches the car's plate. The scanner's target does by the scanner's own
// reckoning: while it is read the traffic keeps the patrol car's speed, so a target taken a little
// beyond the reach a player has seen would never come nearer.
bool WithinReach(const RoadSnapshot::Car& car, const RoadSnapshot& road) {
    return car.target || car.z - road.Patrol()->z <= BEAM_REACH;
}

// The pedal, while the patrol screen shows one: held while the road ahead is empty for a while,
// let go when traffic is near.
bool WantsPedal(const RoadSnapshot& road, const PlatePatience& patience) {
    const RoadSnapshot::Car* patrol = road.Patrol();
    const RoadSnapshot::Car* next = NextPlateAhead(road, patience);
    return patrol && (!next || !WithinReach(*next, road)) && Hands::CanHoldPedal();
}

// The pedal as the patrol car feels it. The lift of the first finger down on the screen lets go of
// the pedal although the pedal's own finger stays on it; a player who feels the car slow lifts
// that finger and presses again.
bool PedalFelt(const Hands& hands) {
    const PlayerCar* car = CarManager::GetCurrentPlayerCar();
    return hands.HoldingPedal() && car && car->acceleratorPressed();
}

PlayRow WorkThePedal(std::shared_ptr<const PlatePatience> patience) {
    return {.situation = "patrol: pedal",
            .playMode = MinigameType::PATROL,
            .applies =
                [patience](const ScreenView& view, const Hands& hands) {
                    const bool wanted = WantsPedal(view.Road(), *patience);
                    return OnThePatrolScreen() && (hands.HoldingPedal() ? !wanted || !PedalFelt(hands) : wanted);
                },
            // The game follows one finger at a time, so the aiming thumb comes off the screen before
            // the pedal is pressed: a press beside a held thumb goes unseen.
            .act =
                [](const ScreenView&, Hands& hands) {
                    if (hands.HoldingPedal()) {
                        hands.LetGoOfPedal();
                        return;
                    }
                    hands.LiftAim();
                    hands.HoldPedal();
                },
            .reactionSeconds = 0.5f};
}

// The thumb's move toward the plate for this look: part of the miss, no more than a flick.
engine::Vector2 AimStep(const RoadSnapshot::AimMiss& miss) {
    const float width = static_cast<float>(engine::Screen::width());
    const auto step = [width](float degrees) {
        return std::clamp(degrees * AIM_DRAG_PER_DEGREE * AIM_CORRECTION, -MAX_AIM_STEP, MAX_AIM_STEP) * width;
    };
    // Screen y runs up, and a drag down tilts the aim down.
    return {step(miss.right), -step(miss.down)};
}

// Drags the scanner's aim onto the next plate ahead while the aim control is on screen, and holds
// it there while the plate is read. A thumb at the end of its reach lifts and goes down again.
PlayRow AimAtAPlate(std::shared_ptr<PlatePatience> patience) {
    return {.situation = "patrol: aiming at a plate",
            .playMode = MinigameType::PATROL,
            .applies =
                [patience](const ScreenView& view, const Hands& hands) {
                    const RoadSnapshot::Car* next = NextPlateAhead(view.Road(), *patience);
                    return !hands.HoldingPedal() && OnThePatrolScreen() && next && next->aimMiss &&
                           WithinReach(*next, view.Road()) && Hands::CanAim();
                },
            .act =
                [patience](const ScreenView& view, Hands& hands) {
                    const RoadSnapshot::Car& next = *NextPlateAhead(view.Road(), *patience);
                    if (!patience->KeepAiming(next.plate, engine::Time::unscaledTime())) {
                        hands.LiftAim();
                        return;
                    }
                    const RoadSnapshot::AimMiss& miss = *next.aimMiss;
                    if (std::hypot(miss.right, miss.down) < ON_THE_PLATE_DEGREES) {
                        // Still: a thumb that moves while the plate is read breaks the scan off.
                        if (!hands.Aiming()) hands.Aim({0.0f, 0.0f});
                        return;
                    }
                    const engine::Vector2 offset = hands.AimOffset() + AimStep(miss);
                    const float reach = FULL_AIM_DRAG * static_cast<float>(engine::Screen::width());
                    if (std::hypot(offset.x, offset.y) > reach)
                        hands.LiftAim();
                    else
                        hands.Aim(offset);
                },
            .reactionSeconds = 0.0f};
}

}  // namespace

std::vector<PlayRow> PatrolRows() {
    auto patience = std::make_shared<PlatePatience>();
    return {
        DecideOnTheScannedDriver(),
        UseTheLoudspeaker(),
        WorkThePedal(patience),
        AimAtAPlate(patience),
    };
}
