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

// The texts of the pop-ups, by the localisation table's keys: the game's name heads the pop-ups
// that have no title of their own.
constexpr const char* GAME_NAME_KEY = "Generic.GameName";
constexpr const char* NO_CONNECTION_KEY = "PopupNoConnection.NoConnection";

// The full-screen root with its dimmed backdrop and the pop-up's animation, and a panel with the
// title and body texts of those keys.
Frame BuildFrame(GameObject& root, const std::string& titleKey, const std::string& bodyKey) {
    Parts::AddDimmedPopUpRoot(root);
    GameObject& panel = Parts::AddChild(root, "Panel", {0.1f, 0.3f}, {0.9f, 0.7f});
    panel.AddComponent<engine::ui::Image>();
    AddLabel(panel, "Title", titleKey, {0.05f, 0.75f}, {0.95f, 0.95f});
    return {panel, AddLabel(panel, "Body", bodyKey, {0.05f, 0.3f}, {0.95f, 0.75f})};
}

// Says that the device is offline, unless a caller gives its own body text.
void BuildInfoPopUp(GameObject& root) {
    const Frame frame = BuildFrame(root, GAME_NAME_KEY, NO_CONNECTION_KEY);
    auto* popUp = root.AddComponent<PopUpInfo>();
    popUp->SetBodyText(&frame.body);
    popUp->BindCloseButton(AddButton(frame.panel, "OkButton", "PopupNoConnection.Okay"));
}

void BuildForceUpgradePopUp(GameObject& root) {
    const Frame frame = BuildFrame(root, "ForceUpgrade.Title", "ForceUpgrade.Body");
    auto* popUp = root.AddComponent<PopupForceUpgrade>();
    popUp->BindUpgradeButton(AddButton(frame.panel, "UpgradeButton", "ForceUpgrade.Button"));
}

void BuildForceConnectionPopUp(GameObject& root) {
    BuildFrame(root, GAME_NAME_KEY, NO_CONNECTION_KEY);
    root.AddComponent<PopUpForceConnection>();
}

}  // namespace

void CorePopUpTemplates::Register() {
    engine::TemplateRegistry::Register(std::string(INFO_POPUP), BuildInfoPopUp);
    engine::TemplateRegistry::Register(std::string(FORCE_UPGRADE_POPUP), BuildForceUpgradePopUp);
    engine::TemplateRegistry::Register(std::string(FORCE_CONNECTION_POPUP), BuildForceConnectionPopUp);
}

}  // namespace ZRCore::UI
