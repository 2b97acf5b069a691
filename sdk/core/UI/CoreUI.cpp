#include "sdk/core/UI/CoreUI.h"

#include <utility>

#include "sdk/core/UI/PopUpInfo.h"
#include "sdk/core/UI/PopupForceUpgrade.h"

namespace ZRCore::UI {

void CoreUI::Initialise(IDelegate* delegate) {
    m_delegate = delegate;
    const auto* object = dynamic_cast<const engine::Object*>(delegate);
    m_delegateLife = object ? object->Life() : nullptr;
}

CoreUI::IDelegate* CoreUI::Delegate() const {
    if (m_delegateLife && !m_delegateLife->alive) return nullptr;
    return m_delegate;
}

void CoreUI::ShowInfoPopUp(std::function<void()> closedCallback, std::optional<std::string> overrideBodyText) {
    const IDelegate* delegate = Delegate();
    if (!delegate) return;
    if (auto* popUp = PopUpBase::ShowPopup<PopUpInfo>(delegate->GetInfoPopUp(), std::move(closedCallback), true))
        popUp->Init(overrideBodyText.value_or(std::string()));
}

void CoreUI::ShowForceUpgradePopup() {
    const IDelegate* delegate = Delegate();
    if (!delegate) return;
    if (const engine::TemplateRef popUpTemplate = delegate->GetForceUpgradePopUp())
        PopUpBase::ShowPopup<PopupForceUpgrade>(popUpTemplate, nullptr, true);
}

engine::ui::Canvas* CoreUI::GetCoreCanvas() const {
    const IDelegate* delegate = Delegate();
    return delegate ? delegate->GetCoreCanvas() : nullptr;
}

engine::ui::Canvas* CoreUI::GetGameplayCanvas() const {
    const IDelegate* delegate = Delegate();
    return delegate ? delegate->GetGameplayCanvas() : nullptr;
}

void CoreUI::SetGameplayCanvas(engine::ui::Canvas* canvas) {
    if (IDelegate* delegate = Delegate()) delegate->SetGameplayCanvas(canvas);
}

}  // namespace ZRCore::UI
