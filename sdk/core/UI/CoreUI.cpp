/*
 * Passes pop-up and canvas requests on to the delegate, which is fetched from m_delegate anew for
 * each request and tested for null first, so a request made before Initialise ends in false, null
 * or nothing.
 */
#include "sdk/core/UI/CoreUI.h"

#include <utility>

#include "sdk/core/UI/PopUpInfo.h"
#include "sdk/core/UI/PopupForceUpgrade.h"

namespace ZRCore::UI {

void CoreUI::Initialise(IDelegate* delegate) { m_delegate = delegate; }

bool CoreUI::ShowInfoPopUp(std::function<void()> closedCallback, std::optional<std::string> overrideBodyText) {
    const IDelegate* delegate = m_delegate.Get();
    if (!delegate) return false;
    auto* popUp = PopUpBase::ShowPopup<PopUpInfo>(delegate->GetInfoPopUp(), std::move(closedCallback), true);
    // By now the pop-up is counted and its intro started. No override becomes an empty string,
    // which Init ignores, so nullopt and "" act alike.
    if (popUp) popUp->Init(overrideBodyText.value_or(std::string()));
    return popUp != nullptr;
}

void CoreUI::ShowForceUpgradePopup() {
    const IDelegate* delegate = m_delegate.Get();
    if (!delegate) return;
    // Testing the template here skips the warning ShowPopup would log for a missing one.
    if (const engine::TemplateRef popUpTemplate = delegate->GetForceUpgradePopUp())
        PopUpBase::ShowPopup<PopupForceUpgrade>(popUpTemplate, nullptr, true);
}

engine::ui::Canvas* CoreUI::GetCoreCanvas() const {
    const IDelegate* delegate = m_delegate.Get();
    return delegate ? delegate->GetCoreCanvas() : nullptr;
}

engine::ui::Canvas* CoreUI::GetGameplayCanvas() const {
    const IDelegate* delegate = m_delegate.Get();
    return delegate ? delegate->GetGameplayCanvas() : nullptr;
}

void CoreUI::SetGameplayCanvas(engine::ui::Canvas* canvas) {
    if (IDelegate* delegate = m_delegate.Get()) delegate->SetGameplayCanvas(canvas);
}

}  // namespace ZRCore::UI
