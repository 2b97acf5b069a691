#pragma once
// Shows the SDK's info and force-upgrade pop-ups and hands out the core and gameplay canvases,
// all through the delegate the launch sequence sets (the boot scene's core-UI interface).
// Without a delegate, or once a delegate that is a scene component has been destroyed, nothing is
// shown and the canvases are null.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Template.h"

namespace engine::ui {
class Canvas;
}

namespace ZRCore::UI {

class CoreUI {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        [[nodiscard]] virtual engine::TemplateRef GetInfoPopUp() const = 0;
        [[nodiscard]] virtual engine::TemplateRef GetForceConnectionPopUp() const = 0;
        [[nodiscard]] virtual engine::TemplateRef GetForceUpgradePopUp() const = 0;
        [[nodiscard]] virtual engine::ui::Canvas* GetCoreCanvas() const = 0;
        [[nodiscard]] virtual engine::ui::Canvas* GetGameplayCanvas() const = 0;
        virtual void SetGameplayCanvas(engine::ui::Canvas* canvas) = 0;
        [[nodiscard]] virtual engine::TemplateRef GetIDFAPopUp() const = 0;
        [[nodiscard]] virtual engine::TemplateRef GetZarrowIDFAPopUp() const = 0;
        [[nodiscard]] virtual engine::TemplateRef GetZarorwTermsOfUsePopup() const = 0;

    protected:
        IDelegate() = default;
    };

    void Initialise(IDelegate* delegate);

    // overrideBodyText, when given and not empty, replaces the pop-up's own body text. Whether the
    // pop-up opened: not without the interface, its template or a canvas.
    bool ShowInfoPopUp(std::function<void()> closedCallback, std::optional<std::string> overrideBodyText);
    void ShowForceUpgradePopup();

    // Null while there is no such canvas.
    [[nodiscard]] engine::ui::Canvas* GetCoreCanvas() const;
    [[nodiscard]] engine::ui::Canvas* GetGameplayCanvas() const;
    void SetGameplayCanvas(engine::ui::Canvas* canvas);

private:
    engine::InterfaceRef<IDelegate> m_delegate;
};

}  // namespace ZRCore::UI
