/*
 * Builds the object tree of the new-tool pop-up and registers the builder under the pop-up's path.
 * BuildPopUp lays out the panel first and adds the pop-up component near the end, since its
 * setters need the finished labels, images and buttons. Register also hands the Open function to
 * the tool manager, so the manager can open the pop-up through that function.
 */
#include "game/screens/popups/NewToolUnlockedPopUpTemplate.h"

#include <string>

#include "game/facade/Zarrow.h"
#include "game/screens/popups/NewToolUnlockedPopUp.h"
#include "game/screens/popups/ToolImagePlayback.h"
#include "game/tools/ToolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

Parts::UITextWrapper& AddText(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                              const engine::Vector2& anchorMax) {
    return Parts::AddLabel(Parts::AddChild(parent, std::move(name), anchorMin, anchorMax));
}

void BuildPopUp(GameObject& root) {
    Parts::AddDimmedPopUpRoot(root);
    // Anchors are fractions of the parent: 0.1 to 0.9 across and 0.2 to 0.8 up make the panel 80%
    // as wide and 60% as high as the root.
    GameObject& panel = Parts::AddChild(root, "Panel", {0.1f, 0.2f}, {0.9f, 0.8f});
    panel.AddComponent<engine::ui::Image>();
    AddText(panel, "Title", {0.05f, 0.85f}, {0.95f, 1.0f})
        .SetText(Zarrow::GetLocalisedText(NewToolUnlockedPopUpTemplate::TITLE_KEY));
    auto* icon = Parts::AddChild(panel, "Icon", {0.3f, 0.45f}, {0.7f, 0.85f}).AddComponent<engine::ui::Image>();
    // The animation takes the same rectangle as the icon. ToolImagePlayback switches its own
    // object off when the new reward look is not set, which leaves the icon alone in that place.
    GameObject& animation = Parts::AddChild(panel, "Animation", {0.3f, 0.45f}, {0.7f, 0.85f});
    auto* playback = animation.AddComponent<ToolImagePlayback>();
    playback->SetParts(animation.AddComponent<engine::ui::Image>());
    auto& toolText = AddText(panel, "ToolName", {0.05f, 0.35f}, {0.95f, 0.45f});
    auto& descriptionText = AddText(panel, "Description", {0.05f, 0.2f}, {0.95f, 0.35f});
    const auto reward = Parts::AddButton(panel, "RewardButton", {0.25f, 0.1f}, {0.75f, 0.2f});
    reward.label.SetText(Zarrow::GetLocalisedText(NewToolUnlockedPopUpTemplate::REWARD_KEY));
    const auto noThanks = Parts::AddButton(panel, "NoThanksButton", {0.25f, 0.0f}, {0.75f, 0.09f});
    noThanks.label.SetText(Zarrow::GetLocalisedText(NewToolUnlockedPopUpTemplate::NO_THANKS_KEY));
    // The pop-up only switches this button on, after its wait, so it has to start hidden.
    noThanks.object.SetActive(false);

    auto* popUp = root.AddComponent<NewToolUnlockedPopUp>();
    popUp->SetParts({.icon = icon, .toolText = &toolText, .descriptionText = &descriptionText, .playback = playback});
    popUp->SetRewardButton(reward.button);
    popUp->SetNoThanksButton(noThanks.button);
}

}  // namespace

void NewToolUnlockedPopUpTemplate::Register() {
    engine::TemplateRegistry::Register(std::string(NewToolUnlockedPopUp::PATH), BuildPopUp);
    ToolManager::SetUnlockPopUpOpener(&NewToolUnlockedPopUp::Open);
}
