#pragma once
// One frame of what a player sees: the visible texts and buttons as the Inspector lists them, the
// road from above, and which play mode is on screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RoadSnapshot.h"
#include "game/common/MinigameType.h"
#include "platform/engine/ui/Inspector.h"

struct PlayModeSeen {
    MinigameType type;
    std::string object;  // the name of the play mode's object
};

// "patrol", "interrogation", ...
[[nodiscard]] std::string_view PlayModeName(MinigameType type) noexcept;

class ScreenView {
public:
    [[nodiscard]] static ScreenView Now();

    [[nodiscard]] const std::vector<engine::ui::Inspector::ButtonInfo>& Buttons() const noexcept { return m_buttons; }
    [[nodiscard]] const std::vector<engine::ui::Inspector::VisibleText>& Texts() const noexcept { return m_texts; }
    [[nodiscard]] const RoadSnapshot& Road() const noexcept { return m_road; }
    [[nodiscard]] const std::optional<PlayModeSeen>& PlayMode() const noexcept { return m_playMode; }
    // The top-most interactable button whose path ends with that name; null when none.
    [[nodiscard]] const engine::ui::Inspector::ButtonInfo* PressableButton(std::string_view pathEnd) const;
    // The top-most button, pressable or not, of one screen or pop-up, named as its template's
    // object is; null when none.
    [[nodiscard]] const engine::ui::Inspector::ButtonInfo* ButtonOn(std::string_view screen,
                                                                    std::string_view name) const;
    // The top-most pressable one of them.
    [[nodiscard]] const engine::ui::Inspector::ButtonInfo* PressableButtonOn(std::string_view screen,
                                                                             std::string_view name) const;
    // Whether a text is visible at exactly that path.
    [[nodiscard]] bool ShowsTextAt(std::string_view path) const;
    // Whether a text or a button of that screen or pop-up is visible.
    [[nodiscard]] bool Shows(std::string_view screen) const;

private:
    [[nodiscard]] const engine::ui::Inspector::ButtonInfo* TopmostOn(std::string_view screen, std::string_view name,
                                                                     bool pressable) const;

    std::vector<engine::ui::Inspector::ButtonInfo> m_buttons;
    std::vector<engine::ui::Inspector::VisibleText> m_texts;
    RoadSnapshot m_road;
    std::optional<PlayModeSeen> m_playMode;
};
