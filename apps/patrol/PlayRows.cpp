/*
 * Builds the button-pressing row that other rows adapt, and ranks a driver by the worst crime.
 */
#include "PlayRows.h"

namespace play_rows {

PlayRow PressOn(std::string_view situation, std::optional<MinigameType> playMode, std::string_view screen,
                std::function<std::string_view()> choice, float reactionSeconds) {
    // The choice is asked anew in applies and again in act, so it may follow the game's state but
    // must not change between the two. The row keeps only a view of the screen's name, whose text
    // must outlive it.
    return {.situation = situation,
            .playMode = playMode,
            .applies = [screen, choice](const ScreenView& view,
                                        const Hands&) { return view.PressableButtonOn(screen, choice()) != nullptr; },
            .act = [screen, choice](const ScreenView& view,
                                    Hands&) { Hands::Press(view.PressableButtonOn(screen, choice())->path); },
            .reactionSeconds = reactionSeconds};
}

// No driver counts as GOOD, which the patrol's decision turns into letting go.
CrimeType WorstCrime(const Driver* driver) { return driver ? driver->HighestCrime() : CrimeType::GOOD; }

}  // namespace play_rows
