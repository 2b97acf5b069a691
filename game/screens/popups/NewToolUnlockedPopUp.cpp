#include "game/screens/popups/NewToolUnlockedPopUp.h"

#include <utility>

#include "game/facade/Zarrow.h"
#include "platform/engine/ui/Image.h"
#include "sdk/services/Localisation/UITextWrapper.h"

void NewToolUnlockedPopUp::SetParts(engine::ui::Image* icon, UITextWrapper* toolText, UITextWrapper* descriptionText) {
    m_icon = icon;
    m_toolText = toolText;
    m_descriptionText = descriptionText;
}

void NewToolUnlockedPopUp::SetNoThanksButton(engine::ui::Button& noThanks) {
    Bind(noThanks, [this] { NoThanksPressed(); });
}

void NewToolUnlockedPopUp::Config(engine::ResourcePtr<ToolScriptable> unlockedTool, std::function<void()> onComplete) {
    m_unlockedTool = std::move(unlockedTool);
    m_onComplete = std::move(onComplete);
    if (!m_unlockedTool) return;
    if (m_icon) m_icon->SetSprite(m_unlockedTool->icon.Get());
    if (m_toolText) m_toolText->SetText(Zarrow::GetLocalisedText(m_unlockedTool->unlockText));
    if (m_descriptionText) m_descriptionText->SetText(Zarrow::GetLocalisedText(m_unlockedTool->descriptionKey));
}

void NewToolUnlockedPopUp::NoThanksPressed() {
    if (auto onComplete = std::exchange(m_onComplete, {})) onComplete();
    Close(true);
}
