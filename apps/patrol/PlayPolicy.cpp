#include "PlayPolicy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/ScannerController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/screens/interrogation/InterrogationGameScreen.h"
#include "game/screens/levelcomplete/LevelCompleteScreen.h"
#include "game/screens/patrol/PatrolGameScreen.h"
#include "game/screens/popups/QuickTimeEventRewardPopup.h"
#include "game/screens/start/StartScreen.h"
#include "kit/Controls/TouchArea.h"
#include "kit/PrizeBox/PopUpPrizeBox.h"
#include "kit/PrizeBox/PrizeBoxCell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/vendors/consent/ConsentForm.h"

namespace {

// The accept button of the terms-of-use pop-up, wherever the pop-up is shown.
constexpr std::string_view TERMS_OF_USE_ACCEPT = "/AcceptButton";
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
constexpr float LOUDSPEAKER_REACH = 15.0f;
constexpr float SAME_SPEED = 0.1f;

// The screens and pop-ups by their templates' objects.
constexpr std::string_view START_SCREEN = "StartScreen";
constexpr std::string_view PATROL_SCREEN = "PatrolGameScreen";
constexpr std::string_view INTERROGATION_SCREEN = "InterrogationGameScreen";
constexpr std::string_view NEW_TOOL_POP_UP = "PopUpNewUnlock";
constexpr std::string_view INFO_POP_UP = "PopUpInfo";
constexpr std::string_view RATING_POP_UP = "PopUp-Rating";
constexpr std::string_view LEADERBOARD_SCREEN = "LeaderboardScreen";
constexpr std::string_view SHOP_SCREEN = "ObjectCustomisationScreen";
// The tutorial hand of the start screen's forced look at the shop.
constexpr const char* SHOP_HAND = "ForceUpgrades/Hand";
constexpr std::string_view LEVEL_COMPLETE_SCREEN = "LevelCompleteScreen";
constexpr std::string_view MULTIPLIER_POP_UP = "PopUpQTEReward";
constexpr std::string_view PRIZE_BOX_POP_UP = "PopUpPrizeBox";
// The label of a tool's padlock on a locked decision button: the level that opens it.
constexpr std::string_view LOCK_LABEL = "Level";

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

// Every few levels a hand on the start screen points at the shop's button, and a dimmed overlay
// takes the play tap until the player has looked into the shop.
bool TheHandPointsAtTheShop() {
    const auto* screen = engine::Object::FindObjectOfType<StartScreen>();
    const engine::Transform* hand = screen ? screen->transform()->Find(SHOP_HAND) : nullptr;
    return hand && hand->gameObject()->activeInHierarchy();
}

PlayRow LookIntoTheShop() {
    PlayRow row = PressOn("start screen: the shop the hand points at", std::nullopt, START_SCREEN,
                          [] { return std::string_view("UpgradeButton"); });
    const auto pressable = row.applies;
    row.applies = [pressable](const ScreenView& view, const Hands& hands) {
        return TheHandPointsAtTheShop() && pressable(view, hands);
    };
    return row;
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
            // Nothing yet while the button to press cools down.
            .act =
                [](const ScreenView& view, Hands&) {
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

// A reward video that a player takes once per showing of its screen, the first of `buttons` that
// is pressable: when no video can be had the offer stays, and the row that follows turns it down.
// `Shown` is the component of the screen or pop-up; its instance tells one showing from the next.
template <typename Shown>
PlayRow TakeTheVideoOnce(std::string_view situation, std::optional<MinigameType> playMode, std::string_view screen,
                         std::vector<std::string_view> buttons) {
    auto triedOn = std::make_shared<int>(0);
    const auto showing = [] {
        const auto* shown = engine::Object::FindObjectOfType<Shown>();
        return shown ? shown->GetInstanceID() : 0;
    };
    const auto offer = [screen, buttons](const ScreenView& view) -> const engine::ui::Inspector::ButtonInfo* {
        for (const std::string_view name : buttons)
            if (const auto* button = view.PressableButtonOn(screen, name)) return button;
        return nullptr;
    };
    return {.situation = situation,
            .playMode = playMode,
            .applies = [triedOn, showing, offer](const ScreenView& view,
                                                  const Hands&) { return offer(view) && *triedOn != showing(); },
            .act =
                [triedOn, showing, offer](const ScreenView& view, Hands&) {
                    *triedOn = showing();
                    Hands::Press(offer(view)->path);
                },
            .reactionSeconds = 2.0f};
}

// The prize box: while keys are left, each opens a chest not yet open.
PlayRow OpenAPrizeChest() {
    const auto closedChest = [](const ScreenView& view) -> const engine::ui::Inspector::ButtonInfo* {
        const auto* box = engine::Object::FindObjectOfType<ZRGameplay::PopUpPrizeBox>();
        if (!box || !box->CanOpenMore()) return nullptr;
        for (const ZRGameplay::PrizeBoxCell* chest : engine::Object::FindObjectsOfType<ZRGameplay::PrizeBoxCell>())
            if (!chest->IsOpen())
                if (const auto* button = view.PressableButtonOn(PRIZE_BOX_POP_UP, chest->gameObject()->name()))
                    return button;
        return nullptr;
    };
    return {.situation = "prize box: open a chest",
            .playMode = std::nullopt,
            .applies = [closedChest](const ScreenView& view, const Hands&) { return closedChest(view) != nullptr; },
            .act = [closedChest](const ScreenView& view, Hands&) { Hands::Press(closedChest(view)->path); },
            .reactionSeconds = 1.0f};
}

// Whether the beam can swing onto the car's plate; without the scanner shown there is no telling.
bool WithinTheBeamsSwing(const RoadSnapshot::Car& car) {
    return !car.aimMiss ||
           (std::abs(car.aimMiss->plateRight) <= BEAM_SWING && std::abs(car.aimMiss->plateDown) <= BEAM_SWING);
}

// The car a player aims at: the scanner's target while it has one, else the nearest car ahead of
// the patrol car whose plate is still unread and within the beam's swing.
const RoadSnapshot::Car* NextPlateAhead(const RoadSnapshot& road) {
    const RoadSnapshot::Car* patrol = road.Patrol();
    if (!patrol) return nullptr;
    const RoadSnapshot::Car* next = nullptr;
    for (const RoadSnapshot::Car& car : road.Cars()) {
        if (car.target && !car.scanned) return &car;
        if (car.patrol || car.scanned || car.z <= patrol->z || !WithinTheBeamsSwing(car)) continue;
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
bool WantsPedal(const RoadSnapshot& road) {
    const RoadSnapshot::Car* patrol = road.Patrol();
    const RoadSnapshot::Car* next = NextPlateAhead(road);
    return patrol && (!next || !WithinReach(*next, road)) && Hands::CanHoldPedal();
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
PlayRow AimAtAPlate() {
    return {.situation = "patrol: aiming at a plate",
            .playMode = MinigameType::PATROL,
            .applies =
                [](const ScreenView& view, const Hands& hands) {
                    const RoadSnapshot::Car* next = NextPlateAhead(view.Road());
                    return !hands.HoldingPedal() && OnThePatrolScreen() && next && next->aimMiss &&
                           WithinReach(*next, view.Road()) && Hands::CanAim();
                },
            .act =
                [](const ScreenView& view, Hands& hands) {
                    const RoadSnapshot::AimMiss& miss = *NextPlateAhead(view.Road())->aimMiss;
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

PlayRow PlayPolicy::AcceptTermsOfUse() {
    return {
        .situation = "terms of use",
        .playMode = std::nullopt,
        .applies = [](const ScreenView& view,
                      const Hands&) { return view.PressableButton(TERMS_OF_USE_ACCEPT) != nullptr; },
        .act = [](const ScreenView& view, Hands&) { Hands::Press(view.PressableButton(TERMS_OF_USE_ACCEPT)->path); }};
}

PlayRow PlayPolicy::AnswerConsentForm(ConsentAnswer answer) {
    const std::string_view button = answer == ConsentAnswer::Accept ? vendors::consent::ConsentForm::CONSENT_LABEL
                                                                    : vendors::consent::ConsentForm::REFUSE_LABEL;
    return PressOn(answer == ConsentAnswer::Accept ? "consent form: consent" : "consent form: do not consent",
                   std::nullopt, vendors::consent::ConsentForm::OBJECT_NAME, [button] { return button; });
}

PlayPolicy PlayPolicy::Standard(ConsentAnswer consent) {
    const auto name = [](std::string_view button) { return [button] { return button; }; };
    return PlayPolicy({
        AcceptTermsOfUse(),
        AnswerConsentForm(consent),
        // A video that could not be had says so.
        PressOn("information: ok", std::nullopt, INFO_POP_UP, name("OkButton")),
        PressOn("new tool: no thanks", std::nullopt, NEW_TOOL_POP_UP, name("NoThanksButton")),
        // Asked to rate the game in the middle of a shift.
        PressOn("rating: not now", std::nullopt, RATING_POP_UP, name("NotNowButton")),
        // The level's pay: more of it for a reward video once, else what the level gives.
        TakeTheVideoOnce<QuickTimeEventRewardPopup>("multiplier pop-up: claim", std::nullopt, MULTIPLIER_POP_UP,
                                                    {"ClaimButton"}),
        PressOn("multiplier pop-up: miss out", std::nullopt, MULTIPLIER_POP_UP, name("MissOutButton")),
        // A key for each chest, more keys for a video once, then what the chests held.
        OpenAPrizeChest(),
        TakeTheVideoOnce<ZRGameplay::PopUpPrizeBox>("prize box: more keys for a video", std::nullopt, PRIZE_BOX_POP_UP,
                                                    {"MoreKeysButton"}),
        PressOn("prize box: claim", std::nullopt, PRIZE_BOX_POP_UP, name("CloseButton")),
        TakeTheVideoOnce<LevelCompleteScreen>("level complete: more for a video", std::nullopt, LEVEL_COMPLETE_SCREEN,
                                              {"TripleButton", "DoubleButton", "RVButton"}),
        PressOn("level complete: collect", std::nullopt, LEVEL_COMPLETE_SCREEN, name("CollectButton")),
        LookIntoTheShop(),
        PressOn("shop: back", std::nullopt, SHOP_SCREEN, name("BackButton")),
        PressOn("leaderboard: continue", std::nullopt, LEADERBOARD_SCREEN, name("TapToContinueButton")),
        PlayFromTheStartScreen(),
        // The cash of a bribe comes with a reward video: one try per questioning.
        TakeTheVideoOnce<InterrogationGameScreen>("interrogation: take the bribe", MinigameType::INTERROGATION,
                                                  INTERROGATION_SCREEN, {"BribeButton"}),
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
