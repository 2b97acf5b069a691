#pragma once
// The core UI the kit's pop-ups and widgets meet in a test: one canvas, which the fixture also
// makes the gameplay canvas, the SDK's info pop-up and the shipped texts. Initialise once the
// engine runs.

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/Interface/CoreUIInterface.h"
#include "sdk/core/UI/CorePopUpTemplates.h"
#include "sdk/core/UI/CoreUI.h"
#include "sdk/services/Localisation/TextManager.h"

namespace zrtest {

class KitCoreUI {
public:
    void Initialise() {
        engine::GameObject* canvas = engine::GameObject::Create("CoreCanvas");
        m_canvas = canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::RectTransform>();
        auto* coreUI = canvas->AddComponent<ZRCore::Interface::CoreUIInterface>();
        coreUI->SetCoreCanvas(m_canvas);
        ZRCore::UI::CorePopUpTemplates::Register();
        coreUI->SetInfoPopUp(engine::Resources::Load<engine::Template>(ZRCore::UI::CorePopUpTemplates::INFO_POPUP));
        m_coreUI.Initialise(coreUI);
        m_textManager.Initialise();
    }

    [[nodiscard]] engine::ui::Canvas* Canvas() const noexcept { return m_canvas; }
    [[nodiscard]] ZRCore::UI::CoreUI& CoreUI() noexcept { return m_coreUI; }
    [[nodiscard]] ZRLocalisation::Localisation::TextManager& Texts() noexcept { return m_textManager; }

private:
    engine::ui::Canvas* m_canvas = nullptr;
    ZRCore::UI::CoreUI m_coreUI;
    ZRLocalisation::Localisation::TextManager m_textManager;
};

}  // namespace zrtest
