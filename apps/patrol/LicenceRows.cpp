#include "LicenceRows.h"

#include <algorithm>
#include <string_view>

#include "PlayRows.h"
#include "game/modes/licence/PassportCheckMinigame.h"
#include "game/modes/licence/PassportItemComponent.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

using play_rows::Named;
using play_rows::PressOn;

namespace {

constexpr std::string_view INTERROGATION_SCREEN = "InterrogationGameScreen";

// The first entry on the card that a player reading it would find wrong; none on a clean licence.
const PassportItemComponent* WrongEntryShown() {
    const auto* check = engine::Object::FindObjectOfType<PassportCheckMinigame>();
    if (!check) return nullptr;
    for (const PassportItemComponent* entry : engine::Object::FindObjectsOfType<PassportItemComponent>()) {
        const auto& wrong = check->CharacterWrongItems();
        if (std::ranges::find(wrong, entry->passportItem()) != wrong.end()) return entry;
    }
    return nullptr;
}

// The licence's arrest shows, greyed, until a wrong entry is marked.
bool Marking(const ScreenView& view) {
    const auto* arrest = view.ButtonOn(INTERROGATION_SCREEN, "LicenseArrestButton");
    return arrest && !arrest->interactable;
}

// A tap of the marker on the wrong entry, where the camera shows it on the screen.
PlayRow MarkTheWrongEntry() {
    return {.situation = "licence: marking the wrong entry",
            .playMode = MinigameType::LICENSE,
            .applies = [](const ScreenView& view,
                          const Hands&) { return Marking(view) && WrongEntryShown() && engine::Camera::main(); },
            .act =
                [](const ScreenView&, Hands& hands) {
                    const engine::Vector3 point =
                        engine::Camera::main()->WorldToScreenPoint(WrongEntryShown()->transform()->position());
                    hands.Tap({point.x, point.y});
                },
            .reactionSeconds = 0.5f};
}

}  // namespace

std::vector<PlayRow> LicenceRows() {
    return {
        PressOn("interrogation: check the licence", MinigameType::INTERROGATION, INTERROGATION_SCREEN,
                Named("CheckLicenseButton")),
        PressOn("licence: suspicious", MinigameType::LICENSE, INTERROGATION_SCREEN,
                [] { return WrongEntryShown() ? std::string_view("SuspiciousButton") : std::string_view(); }),
        MarkTheWrongEntry(),
        PressOn("licence: arrest", MinigameType::LICENSE, INTERROGATION_SCREEN, Named("LicenseArrestButton")),
        PressOn("licence: approve", MinigameType::LICENSE, INTERROGATION_SCREEN,
                [] { return WrongEntryShown() ? std::string_view() : std::string_view("ApproveButton"); }),
    };
}
