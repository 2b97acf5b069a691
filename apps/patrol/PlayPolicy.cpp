#include "PlayPolicy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/ScannerController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/screens/interrogation/InterrogationGameScreen.h"
#include "game/screens/patrol/PatrolGameScreen.h"
#include "game/screens/start/StartScreen.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

// The accept button of the terms-of-use pop-up, wherever the pop-up is shown.
constexpr std::string_view TERMS_OF_USE_ACCEPT = "/AcceptButton";
// How far a drag reaches for a full turn of the scanner, and how far per metre of the aim's miss,
// as fractions of the screen width.
constexpr float FULL_AIM_DRAG = 0.15f;
constexpr float AIM_DRAG_PER_METRE = 0.02f;
// How far ahead a car must be for a player to hold the pedal to catch up with it, in metres.
constexpr float CATCH_UP_DISTANCE = 45.0f;

// The screens and pop-ups by their templates' objects.
constexpr std::string_view START_SCREEN = "StartScreen";
constexpr std::string_view PATROL_SCREEN = "PatrolGameScreen";
constexpr std::string_view INTERROGATION_SCREEN = "InterrogationGameScreen";
constexpr std::string_view NEW_TOOL_POP_UP = "PopUpNewUnlock";

// The patrol's HUD is up: the touch area for the aim and the pedal show whether or not any text does.
bool OnThePatrolScreen() { return engine::Object::FindObjectOfType<PatrolGameScreen>() != nullptr; }

// What a player reads off the crime panel: the worst of the driver's crimes.
CrimeType WorstCrime(const Driver* driver) { return driver ? driver->HighestCrime() : CrimeType::GOOD; }

// The driver whose plate the scanner has read.
const Driver* ScannedDriver() {
    const PlayerCar* car = CarManager::GetCurrentPlayerCar();
    const ScannerController* scanner = car ? car->Scanner() : nullptr;
    const NumberPlate* plate = scanner ? scanner->TargetNumberPlate() : nullptr;
    return plate ? plate->driver() : nullptr;
}

// The driver of the car stopped for questioning.
const Driver* QuestionedDriver() {
    const Car* car = HandOverManager::Exist() ? HandOverManager::Instance()->StoredCar() : nullptr;
    return car ? car->CarDriver() : nullptr;
}

// A row that presses the first of a screen's buttons that the choice names, when it is pressable.
PlayRow PressOn(std::string_view situation, std::optional<MinigameType> playMode, std::string_view screen,
                std::function<std::string_view()> choice, float reactionSeconds = 0.5f) {
    return {.situation = situation,
            .playMode = playMode,
            .applies = [screen, choice](const ScreenView& view,
                                        const Hands&) { return view.PressableButtonOn(screen, choice()) != nullptr; },
            .act = [screen, choice](const ScreenView& view,
                                    Hands&) { Hands::Press(view.PressableButtonOn(screen, choice())->path); },
            .reactionSeconds = reactionSeconds};
}

// The start screen's play: a tap on the screen, away from its buttons.
PlayRow PlayFromTheStartScreen() {
    return {.situation = "start screen: play",
            .playMode = std::nullopt,
            .applies =
                [](const ScreenView& view, const Hands&) {
                    return view.Shows(START_SCREEN) && engine::Object::FindObjectOfType<StartScreen>();
                },
            .act =
                [](const ScreenView&, Hands& hands) {
                    const auto* screen = engine::Object::FindObjectOfType<StartScreen>();
                    if (const auto* area = screen->GetComponentInChildren<ZRGameplay::TouchArea>())
                        hands.Tap(engine::ui::RectTransform::ScreenRectOf(*area->gameObject()).center());
                },
            .startsLevel = true,
            .reactionSeconds = 1.0f};
}

// A player pulls over whoever has done wrong, rams the worst once the ram is there, and lets the
// rest go.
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

// The ram when the worst crime calls for it and the ram can be used, else the pull-over.
PlayRow DecideOnTheScannedDriver() {
    PlayRow row = PressOn("patrol: judging the scanned driver", MinigameType::PATROL, PATROL_SCREEN,
                          [] { return PatrolDecision(); });
    row.applies = [](const ScreenView& view, const Hands&) {
        return view.PressableButtonOn(PATROL_SCREEN, "LetGoButton") != nullptr;
    };
    row.act = [](const ScreenView& view, Hands&) {
        const auto* chosen = view.PressableButtonOn(PATROL_SCREEN, PatrolDecision());
        // A tool that is still locked leaves the next milder decision.
        if (!chosen) chosen = view.PressableButtonOn(PATROL_SCREEN, "PullOverButton");
        if (!chosen) chosen = view.PressableButtonOn(PATROL_SCREEN, "LetGoButton");
        Hands::Press(chosen->path);
    };
    return row;
}

// Once pulled over, the loudspeaker until the driver stops.
PlayRow UseTheLoudspeaker() {
    return PressOn("patrol: loudspeaker", MinigameType::PATROL, PATROL_SCREEN,
                   [] { return std::string_view("PullOverButton"); });
}

// In the questioning: the cash of a bribe (a reward video) when the video can be had, else no thanks; then
// arrest the worst, fine the lesser and let the rest go.
std::string_view InterrogationDecision() {
    switch (WorstCrime(QuestionedDriver())) {
        case CrimeType::BAD:
            return "ArrestButton";
        case CrimeType::NEUTRAL:
            return "FineButton";
        default:
            return "LetGoButton";
    }
}

// The cash of a bribe comes with a reward video: one try per questioning, and when no video can
// be had the offer stays, so the bot turns it down with the no-thanks that follows.
PlayRow TakeTheBribeOnce() {
    auto triedOn = std::make_shared<int>(0);
    const auto screenId = [] {
        const auto* screen = engine::Object::FindObjectOfType<InterrogationGameScreen>();
        return screen ? screen->GetInstanceID() : 0;
    };
    return {.situation = "interrogation: take the bribe",
            .playMode = MinigameType::INTERROGATION,
            .applies =
                [triedOn, screenId](const ScreenView& view, const Hands&) {
                    return view.PressableButtonOn(INTERROGATION_SCREEN, "BribeButton") && *triedOn != screenId();
                },
            .act =
                [triedOn, screenId](const ScreenView& view, Hands&) {
                    *triedOn = screenId();
                    Hands::Press(view.PressableButtonOn(INTERROGATION_SCREEN, "BribeButton")->path);
                },
            .reactionSeconds = 2.0f};
}

// The pedal: held while the road ahead is empty for a while, let go when traffic is near.
bool WantsPedal(const RoadSnapshot& road);

// The nearest unscanned car ahead of the patrol car, as a player picks the next plate.
const RoadSnapshot::Car* NextPlateAhead(const RoadSnapshot& road) {
    const RoadSnapshot::Car* patrol = road.Patrol();
    if (!patrol) return nullptr;
    const RoadSnapshot::Car* next = nullptr;
    for (const RoadSnapshot::Car& car : road.Cars()) {
        if (car.patrol || car.z <= patrol->z) continue;
        if (!next || car.z < next->z) next = &car;
    }
    return next;
}

bool WantsPedal(const RoadSnapshot& road) {
    const RoadSnapshot::Car* patrol = road.Patrol();
    const RoadSnapshot::Car* next = NextPlateAhead(road);
    return patrol && (!next || next->z - patrol->z > CATCH_UP_DISTANCE);
}

PlayRow WorkThePedal() {
    return {.situation = "patrol: pedal",
            .playMode = MinigameType::PATROL,
            .applies =
                [](const ScreenView& view, const Hands& hands) {
                    return OnThePatrolScreen() && WantsPedal(view.Road()) != hands.HoldingPedal();
                },
            .act =
                [](const ScreenView& view, Hands& hands) {
                    if (WantsPedal(view.Road()))
                        hands.HoldPedal();
                    else
                        hands.LetGoOfPedal();
                },
            .reactionSeconds = 0.5f};
}

// Drags the scanner's aim toward the next plate ahead while the aim control is on screen: the
// drag grows with the miss, as a player's thumb follows what the eye sees.
PlayRow AimAtAPlate() {
    return {.situation = "patrol: aiming at a plate",
            .playMode = MinigameType::PATROL,
            .applies =
                [](const ScreenView& view, const Hands& hands) {
                    return !hands.HoldingPedal() && OnThePatrolScreen() && view.Road().Aim() &&
                           NextPlateAhead(view.Road()) && Hands::CanAim();
                },
            .act =
                [](const ScreenView& view, Hands& hands) {
                    const RoadSnapshot::Car& plate = *NextPlateAhead(view.Road());
                    const RoadSnapshot::Point& aim = *view.Road().Aim();
                    const float width = static_cast<float>(engine::Screen::width());
                    const auto drag = [width](float miss) {
                        return std::clamp(miss * AIM_DRAG_PER_METRE, -FULL_AIM_DRAG, FULL_AIM_DRAG) * width;
                    };
                    hands.Aim({drag(plate.x - aim.x), drag(plate.z - aim.z)});
                },
            .reactionSeconds = 0.0f};
}

}  // namespace

PlayRow PlayPolicy::AcceptTermsOfUse() {
    return {
        .situation = "terms of use",
        .playMode = std::nullopt,
        .applies = [](const ScreenView& view,
                      const Hands&) { return view.PressableButton(TERMS_OF_USE_ACCEPT) != nullptr; },
        .act = [](const ScreenView& view, Hands&) { Hands::Press(view.PressableButton(TERMS_OF_USE_ACCEPT)->path); }};
}

PlayPolicy PlayPolicy::Standard() {
    const auto name = [](std::string_view button) { return [button] { return button; }; };
    return PlayPolicy({
        AcceptTermsOfUse(),
        PressOn("new tool: no thanks", std::nullopt, NEW_TOOL_POP_UP, name("NoThanksButton")),
        PlayFromTheStartScreen(),
        TakeTheBribeOnce(),
        PressOn("interrogation: no thanks to the bribe", MinigameType::INTERROGATION, INTERROGATION_SCREEN,
                name("NoThanksButton")),
        PressOn("interrogation: decision", MinigameType::INTERROGATION, INTERROGATION_SCREEN,
                [] { return InterrogationDecision(); }),
        DecideOnTheScannedDriver(),
        UseTheLoudspeaker(),
        WorkThePedal(),
        AimAtAPlate(),
    });
}

const PlayRow* PlayPolicy::Choose(const ScreenView& view, const Hands& hands) const {
    const auto row = std::ranges::find_if(m_rows, [&view, &hands](const PlayRow& candidate) {
        const bool inItsMode = !candidate.playMode || (view.PlayMode() && view.PlayMode()->type == *candidate.playMode);
        return inItsMode && candidate.applies(view, hands);
    });
    return row == m_rows.end() ? nullptr : &*row;
}

bool PlayPolicy::Plays(MinigameType type) const {
    return std::ranges::any_of(m_rows, [type](const PlayRow& row) { return row.playMode == type; });
}
