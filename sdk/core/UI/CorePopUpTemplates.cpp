#include "sdk/core/UI/CorePopUpTemplates.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/PopUpForceConnection.h"
#include "sdk/core/UI/PopUpInfo.h"
#include "sdk/core/UI/PopupForceUpgrade.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"
#include "sdk/services/UserInterface/LocalisedText.h"

namespace ZRCore::UI {

namespace {

using engine::GameObject;
using Parts = TemplateParts;

// A label showing the localised text of the key.
Parts::UITextWrapper& AddLabel(GameObject& parent, std::string name, const std::string& key,
                               const engine::Vector2& anchorMin, const engine::Vector2& anchorMax) {
    auto& label = Parts::AddLabel(Parts::AddChild(parent, std::move(name), anchorMin, anchorMax));
    label.SetText(ZRUserInterface::LocalisedText::Get(key));
    return label;
}

engine::ui::Button& AddButton(GameObject& parent, std::string name, const std::string& labelKey) {
    const auto button = Parts::AddButton(parent, std::move(name), {0.3f, 0.1f}, {0.7f, 0.25f});
    button.label.SetText(ZRUserInterface::LocalisedText::Get(labelKey));
    return button.button;
}

struct Frame {
    GameObject& panel;
    Parts::UITextWrapper& body;
};

// The full-screen root with its dimmed backdrop and the pop-up's animation, and a panel with the
// title and body texts of the localisation area.
Frame BuildFrame(GameObject& root, const std::string& textArea) {
    Parts::AddDimmedPopUpRoot(root);
    GameObject& panel = Parts::AddChild(root, "Panel", {0.1f, 0.3f}, {0.9f, 0.7f});
    panel.AddComponent<engine::ui::Image>();
    AddLabel(panel, "Title", textArea + ".Title", {0.05f, 0.75f}, {0.95f, 0.95f});
    return {panel, AddLabel(panel, "Body", textArea + ".Body", {0.05f, 0.3f}, {0.95f, 0.75f})};
}

void BuildInfoPopUp(GameObject& root) {
    const Frame frame = BuildFrame(root, "PopUpInfo");
    auto* popUp = root.AddComponent<PopUpInfo>();
    popUp->SetBodyText(&frame.body);
    popUp->BindCloseButton(AddButton(frame.panel, "OkButton", "PopUpInfo.Ok"));
}

void BuildForceUpgradePopUp(GameObject& root) {
    const Frame frame = BuildFrame(root, "PopupForceUpgrade");
    auto* popUp = root.AddComponent<PopupForceUpgrade>();
    popUp->BindUpgradeButton(AddButton(frame.panel, "UpgradeButton", "PopupForceUpgrade.Upgrade"));
}

void BuildForceConnectionPopUp(GameObject& root) {
    BuildFrame(root, "PopUpForceConnection");
    root.AddComponent<PopUpForceConnection>();
}

}  // namespace

void CorePopUpTemplates::Register() {
    engine::TemplateRegistry::Register(std::string(INFO_POPUP), BuildInfoPopUp);
    engine::TemplateRegistry::Register(std::string(FORCE_UPGRADE_POPUP), BuildForceUpgradePopUp);
    engine::TemplateRegistry::Register(std::string(FORCE_CONNECTION_POPUP), BuildForceConnectionPopUp);
}

}  // namespace ZRCore::UI
