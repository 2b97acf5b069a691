/*
 * Builds the rows for the two screens that the helicopter passes through: the offer on the patrol
 * screen, then the chase on its own screen. The rows hold no state here; each call builds a new
 * list.
 */
#include "HelicopterRows.h"

#include <string_view>

#include "PlayRows.h"
#include "game/screens/helicopter/VIPSellButton.h"

using play_rows::Named;
using play_rows::PressOn;

namespace {

constexpr std::string_view PATROL_SCREEN = "PatrolGameScreen";
constexpr std::string_view CHASE_SCREEN = "PoliceChaseScreen";

}  // namespace

// The last row applies whenever the chase screen shows, whatever buttons are up, so it is listed
// after the rows that press one. Its act is empty, because watching needs no finger.
std::vector<PlayRow> HelicopterRows() {
    return {
        play_rows::TakeTheVideoOnce<VIPSellButton>("patrol: take the helicopter", MinigameType::PATROL, PATROL_SCREEN,
                                                   {"VIPButton"}),
        PressOn("patrol: turn the helicopter down", MinigameType::PATROL, PATROL_SCREEN, Named("NoThanksButton")),
        PressOn("helicopter: call the road block", MinigameType::VIP, CHASE_SCREEN, Named("RoadBlockButton")),
        PressOn("helicopter: continue", MinigameType::VIP, CHASE_SCREEN, Named("ContinueButton")),
        // The chased car stays in the crosshair without a finger on the screen.
        {.situation = "helicopter: the car in the crosshair",
         .playMode = MinigameType::VIP,
         .applies = [](const ScreenView& view, const Hands&) { return view.Shows(CHASE_SCREEN); },
         .act = [](const ScreenView&, Hands&) {},
         .reactionSeconds = 1.0f},
    };
}
