/*
 * Gathers the texts, buttons, road and play mode of one frame, then answers every question from
 * that copy, so that answers within a frame agree. Screens are recognised by their name appearing
 * in an object's path. Button searches run from the end of the list, so a pop-up's button wins
 * over one beneath it. The buttons they return belong to the view and must not be kept beyond it.
 */
#include "ScreenView.h"

#include <algorithm>
#include <ranges>

#include "game/levels/LevelManager.h"
#include "game/modes/Minigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

std::string_view PlayModeName(MinigameType type) noexcept {
    switch (type) {
        case MinigameType::PATROL:
            return "patrol";
        case MinigameType::INTERROGATION:
            return "interrogation";
        case MinigameType::CHASE:
            return "chase";
        case MinigameType::POLICE_STORY:
            return "police story";
        case MinigameType::LICENSE:
            return "licence check";
        case MinigameType::VIP:
            return "helicopter chase";
        case MinigameType::CITY_MAP:
            return "city map";
    }
    // Reached only by a value outside the cases above.
    return "unknown play mode";
}

ScreenView ScreenView::Now() {
    ScreenView view;
    view.m_buttons = engine::ui::Inspector::Buttons();
    view.m_texts = engine::ui::Inspector::VisibleTexts();
    view.m_road = RoadSnapshot::Now();
    // Found, never made: the singleton's Instance() would make a level manager of its own.
    if (const auto* levels = engine::Object::FindObjectOfType<LevelManager>()) {
        // The play mode stays unset without a level manager or a current mode.
        if (const Minigame* mode = levels->GetCurrentMiniGame())
            view.m_playMode = PlayModeSeen{levels->GetCurrentStage(), mode->gameObject()->name()};
    }
    return view;
}

// Compares the bare end of the path, so "Button" also finds "OkButton"; the searches by screen
// want a whole name.
const engine::ui::Inspector::ButtonInfo* ScreenView::PressableButton(std::string_view pathEnd) const {
    // Later buttons lie on top.
    for (const auto& button : m_buttons | std::views::reverse)
        if (button.interactable && button.path.ends_with(pathEnd)) return &button;
    return nullptr;
}

const engine::ui::Inspector::ButtonInfo* ScreenView::ButtonOn(std::string_view screen, std::string_view name) const {
    return TopmostOn(screen, name, false);
}

const engine::ui::Inspector::ButtonInfo* ScreenView::PressableButtonOn(std::string_view screen,
                                                                       std::string_view name) const {
    return TopmostOn(screen, name, true);
}

const engine::ui::Inspector::ButtonInfo* ScreenView::TopmostOn(std::string_view screen, std::string_view name,
                                                               bool pressable) const {
    // The name must be the whole last part of the path: "CloseButton" fits
    // "PopUpPrizeBox/CloseButton" but not "PopUpPrizeBox/BigCloseButton". The length is compared
    // before the slash is looked up, because a path equal to the name has no character before it
    // and the index would wrap round.
    for (const auto& button : m_buttons | std::views::reverse)
        if ((!pressable || button.interactable) && button.path.find(screen) != std::string::npos &&
            button.path.ends_with(name) && button.path.size() > name.size() &&
            button.path[button.path.size() - name.size() - 1] == '/')
            return &button;
    return nullptr;
}

bool ScreenView::ShowsTextAt(std::string_view path) const {
    return std::ranges::any_of(m_texts, [path](const auto& text) { return text.path == path; });
}

bool ScreenView::Shows(std::string_view screen) const {
    // A part of a name is enough to match, and a screen with neither a visible text nor a listed
    // button counts as not shown.
    const auto on = [screen](const std::string& path) { return path.find(screen) != std::string::npos; };
    return std::ranges::any_of(m_texts, [&on](const auto& text) { return on(text.path); }) ||
           std::ranges::any_of(m_buttons, [&on](const auto& button) { return on(button.path); });
}
