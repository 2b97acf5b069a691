/*
 * Builds the object trees of the offline-earnings pop-up and of the upgrade button in code, and
 * registers each builder under the name by which its template is requested. A builder lays out the
 * children first, then adds the behaviour component to the root and hands it pointers to the parts
 * it drives.
 */
#include "kit/Upgrades/UpgradeTemplates.h"

#include <string>

#include "kit/Upgrades/OfflineEarningsPopUp.h"
#include "kit/Upgrades/UpgradeButton.h"
#include "kit/Upgrades/UpgradeManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"
#include "sdk/services/UserInterface/LocalisedText.h"

namespace ZRGameplay {

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

engine::ui::Text& AddText(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                          const engine::Vector2& anchorMax) {
    // The label goes on the new object itself, and the returned reference relies on AddLabel
    // having put a Text there. The object owns that Text.
    GameObject& object = Parts::AddChild(parent, std::move(name), anchorMin, anchorMax);
    Parts::AddLabel(object);
    return *object.GetComponent<engine::ui::Text>();
}

void AddLocalisedText(GameObject& parent, std::string name, std::string_view key, const engine::Vector2& anchorMin,
                      const engine::Vector2& anchorMax) {
    // The key is resolved once, while the tree is being built.
    AddText(parent, std::move(name), anchorMin, anchorMax).SetText(ZRUserInterface::LocalisedText::Get(key));
}

void BuildOfflineEarningsPopUp(GameObject& root) {
    Parts::AddDimmedPopUpRoot(root);
    // Anchors are fractions of the parent, so the children below are placed within the panel: the
    // title's 0.05 to 0.95 across covers 0.14 to 0.86 of the root.
    GameObject& panel = Parts::AddChild(root, "Panel", {0.1f, 0.3f}, {0.9f, 0.7f});
    panel.AddComponent<engine::ui::Image>();
    AddLocalisedText(panel, "Title", "OfflineEarnings.Title", {0.05f, 0.8f}, {0.95f, 0.95f});
    AddLocalisedText(panel, "Body", "OfflineEarnings.Body", {0.05f, 0.6f}, {0.95f, 0.8f});
    // Left without text here, as the amount is known only once UpgradeManager configures the shown
    // pop-up.
    engine::ui::Text& amount = AddText(panel, "Amount", {0.05f, 0.35f}, {0.95f, 0.6f});
    const auto collect = Parts::AddButton(panel, "CollectButton", {0.3f, 0.1f}, {0.7f, 0.3f});
    collect.label.SetText(ZRUserInterface::LocalisedText::Get("OfflineEarnings.Collect"));
    auto* popUp = root.AddComponent<OfflineEarningsPopUp>();
    popUp->SetAmountText(&amount);
    popUp->BindContinueButton(collect.button);
}

void BuildUpgradeButton(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(UpgradeTemplates::UPGRADE_BUTTON_ANIMATOR));
    root.AddComponent<AnimatorHelper>();
    // The rows share their edges: buy button up to 0.35, value to 0.55, level to 0.75, name to the
    // top. Moving one edge means moving its neighbour's too.
    engine::ui::Text& name = AddText(root, "Name", {0.0f, 0.75f}, {1.0f, 1.0f});
    engine::ui::Text& level = AddText(root, "Level", {0.0f, 0.55f}, {1.0f, 0.75f});
    engine::ui::Text& value = AddText(root, "Value", {0.0f, 0.35f}, {1.0f, 0.55f});
    const auto buy = Parts::AddButton(root, "BuyButton", {0.1f, 0.0f}, {0.9f, 0.35f});
    GameObject& arrow = Parts::AddChild(root, "HintArrow", {0.8f, 0.8f}, {1.0f, 1.0f});
    arrow.AddComponent<engine::ui::Image>();
    // Starts hidden; the button gets the arrow below as its hint object.
    arrow.SetActive(false);
    auto* button = root.AddComponent<UpgradeButton>();
    // All four arguments have the same type, so a swapped pair would still compile. The first is
    // the label inside the buy button.
    button->SetTexts(buy.object.GetComponentInChildren<engine::ui::Text>(), &name, &level, &value);
    button->SetLevelFormat("UpgradeButtons.Level");
    button->SetHintObjects(&arrow, nullptr);
}

}  // namespace

void UpgradeTemplates::Register() {
    // This must be the same constant that CheckOfflineEarnings passes to ShowPopup, or the request
    // would not reach this builder.
    engine::TemplateRegistry::Register(UpgradeManager::OFFLINE_EARNINGS_POPUP, BuildOfflineEarningsPopUp);
    engine::TemplateRegistry::Register(std::string(UPGRADE_BUTTON), BuildUpgradeButton);
}

}  // namespace ZRGameplay
