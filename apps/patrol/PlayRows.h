#pragma once
// What the rows of every screen and play mode share: a press of a named button, a reward video
// taken once per showing, and what a player reads off a driver's crime panel.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "PlayPolicy.h"
#include "game/patrol/drivers/Driver.h"
#include "platform/engine/Object.h"

namespace play_rows {

// A row that presses the first of a screen's buttons that the choice names, when it is pressable.
[[nodiscard]] PlayRow PressOn(std::string_view situation, std::optional<MinigameType> playMode, std::string_view screen,
                              std::function<std::string_view()> choice, float reactionSeconds = 0.5f);

// The choice of always the same button.
[[nodiscard]] inline std::function<std::string_view()> Named(std::string_view button) {
    return [button] { return button; };
}

// What a player reads off the crime panel: the worst of the driver's crimes.
[[nodiscard]] CrimeType WorstCrime(const Driver* driver);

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

}  // namespace play_rows
