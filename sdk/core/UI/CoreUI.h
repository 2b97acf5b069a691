#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine::ui {
class Canvas;
}

namespace ZRCore::UI {

// Shows the SDK's info and force-upgrade pop-ups and hands out the core and gameplay canvases.
class CoreUI {
public:
    // overrideBodyText, when given, replaces the pop-up's own body text.
    void ShowInfoPopUp(std::function<void()> closedCallback, std::optional<std::string> overrideBodyText);
    void ShowForceUpgradePopup();

    // Null while there is no such canvas.
    [[nodiscard]] engine::ui::Canvas* GetCoreCanvas() const;
    [[nodiscard]] engine::ui::Canvas* GetGameplayCanvas() const;
    void SetGameplayCanvas(engine::ui::Canvas* canvas);
};

}  // namespace ZRCore::UI
