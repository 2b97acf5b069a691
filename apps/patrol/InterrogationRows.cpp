#include "InterrogationRows.h"

#include <string_view>

#include "PlayRows.h"
#include "game/patrol/Car.h"
#include "game/patrol/HandOverManager.h"
#include "game/screens/interrogation/InterrogationGameScreen.h"

using play_rows::Named;
using play_rows::PressOn;
using play_rows::WorstCrime;

namespace {

constexpr std::string_view INTERROGATION_SCREEN = "InterrogationGameScreen";

// The driver of the car stopped for questioning.
const Driver* QuestionedDriver() {
    const Car* car = HandOverManager::Exist() ? HandOverManager::Instance()->StoredCar() : nullptr;
    return car ? car->CarDriver() : nullptr;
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

}  // namespace

std::vector<PlayRow> InterrogationRows() {
    return {
        // The cash of a bribe comes with a reward video: one try per questioning.
        play_rows::TakeTheVideoOnce<InterrogationGameScreen>(
            "interrogation: take the bribe", MinigameType::INTERROGATION, INTERROGATION_SCREEN, {"BribeButton"}),
        PressOn("interrogation: no thanks to the bribe", MinigameType::INTERROGATION, INTERROGATION_SCREEN,
                Named("NoThanksButton")),
        PressOn("interrogation: decision", MinigameType::INTERROGATION, INTERROGATION_SCREEN,
                [] { return InterrogationDecision(); }),
    };
}
