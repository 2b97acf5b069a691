/*
 * Builds the object trees of the chest pop-up, a chest and a key slot in code. Each builder
 * receives a root, lays out children by anchors and hands the finished parts to the behaviour
 * component it adds at the end. The pop-up builder looks up the chest and key templates by path,
 * so both must be registered before it runs.
 */
#include "kit/PrizeBox/PrizeBoxTemplates.h"

#include <string>

#include "kit/PrizeBox/PopUpPrizeBox.h"
#include "kit/PrizeBox/PrizeBoxCell.h"
#include "kit/PrizeBox/PrizeBoxKeyUIElement.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"
#include "sdk/services/UserInterface/LocalisedText.h"

namespace ZRGameplay {

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;
using ZRUserInterface::LocalisedText;

// Anchors are fractions of the parent's rectangle, not of the screen. The chest grid spans 0.05 to
// 0.95 of a panel that is itself 0.9 of the root wide, which makes it 0.9 x 0.9 = 0.81 of the
// root's width.
engine::ui::Text& AddPrizeText(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                               const engine::Vector2& anchorMax) {
    GameObject& object = Parts::AddChild(parent, std::move(name), anchorMin, anchorMax);
    Parts::AddLabel(object);
    // Dereferenced without a test, so this relies on AddLabel having put a Text on the object.
    return *object.GetComponent<engine::ui::Text>();
}

engine::ui::Image& AddImage(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                            const engine::Vector2& anchorMax) {
    return *Parts::AddChild(parent, std::move(name), anchorMin, anchorMax).AddComponent<engine::ui::Image>();
}

AnimatorHelper& AddAnimator(GameObject& object, std::string_view controller) {
    object.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(controller));
    return *object.AddComponent<AnimatorHelper>();
}

void BuildPopUp(GameObject& root) {
    Parts::AddDimmedPopUpRoot(root);
    GameObject& panel = Parts::AddChild(root, "Panel", {0.05f, 0.1f}, {0.95f, 0.9f});
    panel.AddComponent<engine::ui::Image>();
    // The localised texts are looked up while the pop-up is being built, so the localisation has
    // to be ready by then.
    AddPrizeText(panel, "Title", {0.05f, 0.9f}, {0.95f, 1.0f}).SetText(LocalisedText::Get("PrizeBox.Header1"));
    AddPrizeText(panel, "Hint", {0.05f, 0.84f}, {0.95f, 0.9f}).SetText(LocalisedText::Get("PrizeBox.ChooseABox"));

    GameObject& best = Parts::AddChild(panel, "BestPrize", {0.3f, 0.7f}, {0.7f, 0.84f});
    AddPrizeText(best, "Label", {0.0f, 0.6f}, {1.0f, 1.0f}).SetText(LocalisedText::Get("PrizeBox.TopPrize"));
    // Picture and amount share the band from 0 to 0.6 below the label, and the pop-up receives
    // both through SetBestUnlock.
    engine::ui::Image& bestImage = AddImage(best, "Item", {0.3f, 0.0f}, {0.7f, 0.6f});
    engine::ui::Text& bestAmount = AddPrizeText(best, "Amount", {0.0f, 0.0f}, {1.0f, 0.6f});

    GameObject& cells = Parts::AddChild(panel, "Chests", {0.05f, 0.25f}, {0.95f, 0.7f});
    GameObject& keys = Parts::AddChild(panel, "Keys", {0.3f, 0.18f}, {0.7f, 0.25f});
    const auto moreKeys = Parts::AddButton(panel, "MoreKeysButton", {0.2f, 0.06f}, {0.8f, 0.16f});
    moreKeys.label.SetText(LocalisedText::Format("PrizeBox.GetX", PopUpPrizeBox::NUMBER_OF_KEYS));
    AnimatorHelper& moreKeysAnimator = AddAnimator(moreKeys.object, PrizeBoxTemplates::MORE_KEYS_ANIMATOR);
    const auto close = Parts::AddButton(panel, "CloseButton", {0.3f, 0.0f}, {0.7f, 0.06f});
    close.label.SetText(LocalisedText::Get("PrizeBox.Claim"));

    // Added once all the parts exist. The setters run after AddComponent returns, so the component
    // cannot count on its parts while it is being added.
    auto* popUp = root.AddComponent<PopUpPrizeBox>();
    popUp->SetCellTemplate(engine::TemplateRegistry::Find(PrizeBoxTemplates::CELL), cells.transform());
    popUp->SetKeyTemplate(engine::TemplateRegistry::Find(PrizeBoxTemplates::KEY), keys.transform());
    popUp->SetMoreKeysButton(moreKeys.button, &moreKeysAnimator);
    popUp->SetCloseButton(close.button);
    popUp->SetBestUnlock(&bestImage, &bestAmount);
}

void BuildCell(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<engine::ui::Image>();
    // Must be on the root before PrizeBoxCell is added: the cell's Awake looks for the button
    // once, and without one no tap ever reaches OnPress.
    root.AddComponent<engine::ui::Button>();
    // The cell plays its states by name, so this controller has to contain the four
    // ANIM_PRIZECHESTCELL names.
    AnimatorHelper& animator = AddAnimator(root, PrizeBoxTemplates::CELL_ANIMATOR);
    engine::ui::Text& amount = AddPrizeText(root, "Amount", {0.0f, 0.0f}, {1.0f, 0.4f});
    engine::ui::Image& prize = AddImage(root, "Prize", {0.2f, 0.3f}, {0.8f, 0.9f});
    root.AddComponent<PrizeBoxCell>()->SetParts(&animator, &amount, &prize);
}

void BuildKey(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<engine::ui::Image>();
    // No animator helper is set, so on slots built here Locked, Unlocked and Awarded have no
    // effect, and only hiding and showing change the slot.
    root.AddComponent<PrizeBoxKeyUIElement>();
}

}  // namespace

void PrizeBoxTemplates::Register() {
    // Chest and key go in ahead of the pop-up, whose builder finds them in the registry.
    engine::TemplateRegistry::Register(std::string(CELL), BuildCell);
    engine::TemplateRegistry::Register(std::string(KEY), BuildKey);
    engine::TemplateRegistry::Register(std::string(PopUpPrizeBox::PREFAB_PATH), BuildPopUp);
}

}  // namespace ZRGameplay
