/*
 * Supplies the row that answers a police story decision with the choice that passes the stage. The
 * game's choice buttons tell which one passes, and its caption then leads to the matching button
 * in the view. The row's act searches again and uses the result unchecked, so it must follow an
 * applies that held for the same view.
 */
#include "StoryRows.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/common/Stage.h"
#include "game/screens/story/ChoiceButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace {

constexpr std::string_view STORY_SCREEN = "PoliceStoryGameScreen";

// The caption of the shown button that passes the stage; empty while none shows.
std::string PassCaption() {
    for (const ChoiceButton* button : engine::Object::FindObjectsOfType<ChoiceButton>())
        if (button->passState() == Stage::StagePassStates::NEXT_STAGE) return button->label();
    return {};
}

// The pressable button of the story screen with the caption.
const engine::ui::Inspector::ButtonInfo* PassButton(const ScreenView& view) {
    const std::string caption = PassCaption();
    // An empty caption would otherwise match a story button that has no label.
    if (caption.empty()) return nullptr;
    const auto& buttons = view.Buttons();
    const auto found = std::ranges::find_if(buttons, [&caption](const auto& button) {
        // Should two buttons share the caption, the first listed is taken.
        return button.interactable && button.label == caption && button.path.find(STORY_SCREEN) != std::string::npos;
    });
    return found == buttons.end() ? nullptr : &*found;
}

}  // namespace

std::vector<PlayRow> StoryRows() {
    return {
        {.situation = "story: decision",
         .playMode = MinigameType::POLICE_STORY,
         .applies = [](const ScreenView& view, const Hands&) { return PassButton(view) != nullptr; },
         .act = [](const ScreenView& view, Hands&) { Hands::Press(PassButton(view)->path); },
         .reactionSeconds = 1.0f},
    };
}
