#pragma once
// Shows the SDK's info and force-upgrade pop-ups and hands out the core and gameplay canvases,
// all through the delegate the launch sequence sets (the boot scene's core-UI interface).
// Without a delegate, or once a delegate that is a scene component has been destroyed, nothing is
// shown and the canvases are null.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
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

    // overrideBodyText, when given and not empty, replaces the pop-up's own body text.
    void ShowInfoPopUp(std::function<void()> closedCallback, std::optional<std::string> overrideBodyText);
    void ShowForceUpgradePopup();

    // Null while there is no such canvas.
    [[nodiscard]] engine::ui::Canvas* GetCoreCanvas() const;
    [[nodiscard]] engine::ui::Canvas* GetGameplayCanvas() const;
    void SetGameplayCanvas(engine::ui::Canvas* canvas);

private:
    // The delegate while it can be used, else null.
    [[nodiscard]] IDelegate* Delegate() const;

    IDelegate* m_delegate = nullptr;
    // Set when the delegate is an engine object: it is used only while that object lives.
    std::shared_ptr<engine::ObjectLife> m_delegateLife;
};

}  // namespace ZRCore::UI
