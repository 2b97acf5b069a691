#include "ChaseRows.h"

#include <string_view>

#include "PlayRows.h"
#include "game/screens/patrol/ChaseButton.h"

using play_rows::Named;
using play_rows::PressOn;

namespace {

constexpr std::string_view PATROL_SCREEN = "PatrolGameScreen";

}  // namespace

std::vector<PlayRow> ChaseRows() {
    return {
        PressOn("patrol: take the chase", MinigameType::PATROL, PATROL_SCREEN, Named("ChaseButton"), 0.3f),
        // The robber's chase comes with a reward video: one try per showing of the offer.
        play_rows::TakeTheVideoOnce<ChaseButton>("patrol: chase the robber", MinigameType::PATROL, PATROL_SCREEN,
                                                 {"RobberButton"}),
        // The chase car keeps its heading without a finger on the screen; the catch or the loss
        // ends the chase by itself.
        {.situation = "chase: after the suspect",
         .playMode = MinigameType::CHASE,
         .applies = [](const ScreenView& view, const Hands&) { return view.Shows("ChaseGameScreen"); },
         .act = [](const ScreenView&, Hands&) {},
         .reactionSeconds = 1.0f},
    };
}
