#pragma once
// The boot scene's core-UI component: the core canvas, the gameplay canvas once the game scene has
// registered it, the templates of the core pop-ups and the start-up pop-up order. The boot scene
// fills it; CoreUI reaches it as its delegate.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/core/UI/CoreUI.h"

namespace ZRCore::Interface {

class CoreUIInterface : public engine::MonoBehaviour, public UI::CoreUI::IDelegate {
public:
    [[nodiscard]] engine::TemplateRef GetInfoPopUp() const override { return m_prefabInfoPopUp; }
    [[nodiscard]] engine::TemplateRef GetForceConnectionPopUp() const override { return m_prefabForceConnectionPopUp; }
    [[nodiscard]] engine::TemplateRef GetForceUpgradePopUp() const override { return m_prefabForceUpgradePopUp; }
    [[nodiscard]] engine::ui::Canvas* GetCoreCanvas() const override { return m_coreCanvas.Get(); }
    [[nodiscard]] engine::ui::Canvas* GetGameplayCanvas() const override { return m_gameplayCanvas.Get(); }
    // Logs, keeps the canvas and raises CoreEvents.OnGameplayCanvasSet.
    void SetGameplayCanvas(engine::ui::Canvas* canvas) override;
    [[nodiscard]] engine::TemplateRef GetIDFAPopUp() const override { return m_prefabIDFA; }
    [[nodiscard]] engine::TemplateRef GetZarrowIDFAPopUp() const override { return m_prefabZarrowIDFA; }
    [[nodiscard]] engine::TemplateRef GetZarorwTermsOfUsePopup() const override { return m_prefabTermsOfUsePopup; }

    // The ids of the start-up pop-ups in priority order.
    [[nodiscard]] const std::vector<std::string>& QueuePriorityOrder() const noexcept { return m_queuePriorityOrder; }

    // Filled by the boot scene.
    void SetInfoPopUp(engine::TemplateRef popUp) { m_prefabInfoPopUp = std::move(popUp); }
    void SetForceConnectionPopUp(engine::TemplateRef popUp) { m_prefabForceConnectionPopUp = std::move(popUp); }
    void SetForceUpgradePopUp(engine::TemplateRef popUp) { m_prefabForceUpgradePopUp = std::move(popUp); }
    void SetIDFAPopUp(engine::TemplateRef popUp) { m_prefabIDFA = std::move(popUp); }
    void SetZarrowIDFAPopUp(engine::TemplateRef popUp) { m_prefabZarrowIDFA = std::move(popUp); }
    void SetTermsOfUsePopup(engine::TemplateRef popUp) { m_prefabTermsOfUsePopup = std::move(popUp); }
    void SetCoreCanvas(engine::ui::Canvas* canvas) { m_coreCanvas = canvas; }
    void SetQueuePriorityOrder(std::vector<std::string> order) { m_queuePriorityOrder = std::move(order); }

private:
    engine::TemplateRef m_prefabInfoPopUp;
    engine::TemplateRef m_prefabForceConnectionPopUp;
    engine::TemplateRef m_prefabForceUpgradePopUp;
    engine::TemplateRef m_prefabIDFA;
    engine::TemplateRef m_prefabZarrowIDFA;
    engine::TemplateRef m_prefabTermsOfUsePopup;
    engine::Ref<engine::ui::Canvas> m_coreCanvas;
    std::vector<std::string> m_queuePriorityOrder;
    engine::Ref<engine::ui::Canvas> m_gameplayCanvas;
};

}  // namespace ZRCore::Interface
