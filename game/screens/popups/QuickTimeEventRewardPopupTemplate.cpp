/*
 * Builds the object tree of the reward pop-up and registers the builder under its path. BuildPopUp
 * gathers the labels in a Parts value while it lays out the panel, then adds the component and
 * passes it the parts and both buttons.
 */
#include "game/screens/popups/QuickTimeEventRewardPopupTemplate.h"

#include <string>
#include <vector>

#include "game/screens/popups/QuickTimeEventRewardPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

// The labels share the dial's width equally: five labels get 0.2 each.
constexpr float DIAL_LABEL_WIDTH = 1.0f / QuickTimeEventRewardPopupTemplate::DIAL_LABELS;

void BuildPopUp(GameObject& root) {
    Parts::AddDimmedPopUpRoot(root);
    GameObject& panel = Parts::AddChild(root, "Panel", {0.1f, 0.25f}, {0.9f, 0.75f});
    panel.AddComponent<engine::ui::Image>();
    GameObject& dial = Parts::AddChild(panel, "Dial", {0.05f, 0.7f}, {0.95f, 0.95f});
    QuickTimeEventRewardPopup::Parts parts;
    parts.textFormat = QuickTimeEventRewardPopupTemplate::MULT_FORMAT_KEY;
    for (int i = 0; i < QuickTimeEventRewardPopupTemplate::DIAL_LABELS; ++i) {
        // Label 2, for example, spans 0.4 to 0.6 of the dial.
        const float left = static_cast<float>(i) * DIAL_LABEL_WIDTH;
        parts.spinnerText.push_back(&Parts::AddLabel(
            Parts::AddChild(dial, "Mult" + std::to_string(i), {left, 0.0f}, {left + DIAL_LABEL_WIDTH, 1.0f})));
    }
    parts.bodyText = &Parts::AddLabel(Parts::AddChild(panel, "Body", {0.05f, 0.45f}, {0.95f, 0.7f}));
    const auto claim = Parts::AddButton(panel, "ClaimButton", {0.2f, 0.22f}, {0.8f, 0.42f});
    const auto missOut = Parts::AddButton(panel, "MissOutButton", {0.3f, 0.02f}, {0.7f, 0.18f});
    // The pop-up only switches this button on, after its delay, so it has to start hidden.
    missOut.object.SetActive(false);
    parts.claimButtonText = &claim.label;
    parts.missOutButtonText = &missOut.label;

    auto* popUp = root.AddComponent<QuickTimeEventRewardPopup>();
    popUp->SetParts(parts);
    popUp->SetButtons(claim.button, missOut.button);
    // Keep the close bindings after SetButtons: the press actions are bound there first, and
    // closing is meant to follow them.
    popUp->BindCloseButton(claim.button);
    popUp->BindCloseButton(missOut.button);
}

}  // namespace

void QuickTimeEventRewardPopupTemplate::Register() {
    engine::TemplateRegistry::Register(std::string(QuickTimeEventRewardPopup::PATH), BuildPopUp);
}
