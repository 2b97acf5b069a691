/*
 * Builds the object trees of the rating and settings pop-ups in code and registers one builder
 * function for each with the engine's template registry. A builder receives an empty root, lets
 * BuildFrame add the backdrop and panel, puts the pop-up component on the root and then stacks the
 * controls in equal rows. Each control goes to the component as it is made or soon after, so the
 * component must exist before the first star or toggle. Labels whose text is fixed are localised
 * while the builder runs; the others start empty.
 */
#include "sdk/services/UserInterface/WidgetTemplates.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/core/UI/UIAnimator.h"
#include "sdk/services/Localisation/UITextWrapper.h"
#include "sdk/services/Rating/RatePopUp.h"
#include "sdk/services/UserInterface/LocalisedText.h"
#include "sdk/services/UserInterface/SettingsPopUp.h"

namespace ZRUserInterface {
namespace {

using engine::GameObject;
using engine::Vector2;
using Parts = ZRCore::UI::TemplateParts;
using ZRCore::UI::UIAnimator;
using ZRLocalisation::Localisation::UITextWrapper;

// Two opposite corners as fractions of the parent, from 0 to 1, with y growing upwards.
struct Area {
    Vector2 min;
    Vector2 max;
};
constexpr Area FULL{{0.0f, 0.0f}, {1.0f, 1.0f}};

GameObject& AddChild(GameObject& parent, std::string name, const Area& area) {
    return Parts::AddChild(parent, std::move(name), area.min, area.max);
}

// An empty text leaves the label for the pop-up component to fill in later.
UITextWrapper& AddLabel(GameObject& parent, std::string name, const Area& area, const std::string& text = {}) {
    UITextWrapper& label = Parts::AddLabel(AddChild(parent, std::move(name), area));
    label.SetText(text);
    return label;
}

Parts::LabelledButton AddButton(GameObject& parent, std::string name, const Area& area, const std::string& label = {}) {
    const Parts::LabelledButton button = Parts::AddButton(parent, std::move(name), area.min, area.max);
    button.label.SetText(label);
    return button;
}

// The full-screen root over a dimmed backdrop with the pop-up's animation, and its panel.
GameObject& BuildFrame(GameObject& root) {
    Parts::AddDimmedPopUpRoot(root);
    // Centred, with margins of 0.1 at the sides and 0.15 above and below, so it covers 80 percent
    // of the width and 70 percent of the height.
    GameObject& panel = AddChild(root, "Panel", {{0.1f, 0.15f}, {0.9f, 0.85f}});
    panel.AddComponent<engine::ui::Image>();
    return panel;
}

// One row of the panel, counted from the top.
Area Row(int row, int rows) {
    // Rows share the height equally, and each gives up a tenth of its own at the top and at the
    // bottom as a gap. Row(0, 5) has height 0.2 and top 1.0, so it spans y from 0.82 to 0.98;
    // Row(4, 5) spans 0.02 to 0.18. The row index must stay below the number of rows, or the area
    // falls below the panel.
    const float height = 1.0f / static_cast<float>(rows);
    const float top = 1.0f - height * static_cast<float>(row);
    return {{0.1f, top - height * 0.9f}, {0.9f, top - height * 0.1f}};
}

// The title, the content and the confirm label get no text here: the component receives them
// through SetTexts and sets them itself.
void BuildRatePopUp(GameObject& root) {
    GameObject& panel = BuildFrame(root);
    auto* popUp = root.AddComponent<ZRRating::UI::RatePopUp>();
    constexpr int ROWS = 5;
    UITextWrapper& title = AddLabel(panel, "Title", Row(0, ROWS));
    UITextWrapper& content = AddLabel(panel, "Content", Row(1, ROWS));
    GameObject& stars = AddChild(panel, "Stars", Row(2, ROWS));
    for (int star = 0; star < WidgetTemplates::STAR_COUNT; ++star) {
        const float width = 1.0f / static_cast<float>(WidgetTemplates::STAR_COUNT);
        // Stars lie side by side without gaps. With five of them the width is 0.2, so index 2
        // covers x from 0.4 to 0.6 and is named "Star3" with the label "3".
        const Area area{{width * static_cast<float>(star), 0.0f}, {width * static_cast<float>(star + 1), 1.0f}};
        const Parts::LabelledButton button =
            AddButton(stars, "Star" + std::to_string(star + 1), area, std::to_string(star + 1));
        // Stars are handed over from left to right, so the order of these calls is the order of
        // the rating.
        popUp->AddStar(
            Parts::AddAnimation(button.object, WidgetTemplates::STAR_ANIMATOR,
                                {ZRRating::UI::RatePopUp::ANIM_EMPTY, ZRRating::UI::RatePopUp::ANIM_FILLEDIN}),
            button.button);
    }
    const Parts::LabelledButton confirm = AddButton(panel, "ConfirmButton", Row(3, ROWS));
    const Parts::LabelledButton notNow =
        AddButton(panel, "NotNowButton", Row(4, ROWS), LocalisedText::Get(WidgetTemplates::RATING_NOT_NOW));
    popUp->SetTexts(&title, &content, &confirm.label);
    popUp->BindButtons(confirm.button, notNow.button);
    // Last, so that it lies over everything while it is active.
    GameObject& lockInputLayer = AddChild(root, "LockInputLayer", FULL);
    // Alpha zero keeps the layer invisible even while it is active.
    lockInputLayer.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    lockInputLayer.SetActive(false);
    popUp->SetLockInputLayer(&lockInputLayer);
}

// Binds the button to its control here but returns the animator, because the pop-up takes all its
// animators together in SetToggles.
UIAnimator& AddToggle(GameObject& parent, std::string name, const Area& area, std::string_view labelKey,
                      SettingsPopUp& popUp, SettingsPopUp::Control control) {
    const Parts::LabelledButton toggle = AddButton(parent, std::move(name), area, LocalisedText::Get(labelKey));
    popUp.BindButton(control, toggle.button);
    return Parts::AddAnimation(
        toggle.object, WidgetTemplates::TOGGLE_ANIMATOR,
        {SettingsPopUp::ANIM_ON, SettingsPopUp::ANIM_OFF, SettingsPopUp::ANIM_SLIDE_ON, SettingsPopUp::ANIM_SLIDE_OFF});
}

void BuildSettingsPopUp(GameObject& root) {
    using Control = SettingsPopUp::Control;
    GameObject& panel = BuildFrame(root);
    auto& popUp = *root.AddComponent<SettingsPopUp>();
    constexpr int ROWS = 9;
    AddLabel(panel, "Title", Row(0, ROWS), LocalisedText::Get(WidgetTemplates::SETTINGS_TITLE));
    UIAnimator& sound =
        AddToggle(panel, "SoundToggle", Row(1, ROWS), WidgetTemplates::SETTINGS_SOUND, popUp, Control::Sound);
    UIAnimator& music =
        AddToggle(panel, "MusicToggle", Row(2, ROWS), WidgetTemplates::SETTINGS_MUSIC, popUp, Control::Music);
    // The group takes the row and the toggle fills the group, so the pop-up can treat the whole
    // haptic row as one object apart from the switch's animator.
    GameObject& hapticGroup = AddChild(panel, "HapticToggleGroup", Row(3, ROWS));
    UIAnimator& haptic =
        AddToggle(hapticGroup, "HapticToggle", FULL, WidgetTemplates::SETTINGS_HAPTICS, popUp, Control::Haptic);
    popUp.SetToggles(&sound, &music, &haptic, &hapticGroup);

    const Parts::LabelledButton feedback =
        AddButton(panel, "FeedbackButton", Row(4, ROWS), LocalisedText::Get(WidgetTemplates::SETTINGS_FEEDBACK));
    popUp.BindButton(Control::Email, feedback.button);
    // This and the next two link buttons are made without text.
    const Parts::LabelledButton privacyPolicy = AddButton(panel, "PrivacyPolicyButton", Row(5, ROWS));
    popUp.BindButton(Control::PrivacyPolicy, privacyPolicy.button);
    const Parts::LabelledButton adPreferences = AddButton(panel, "AdPreferencesButton", Row(6, ROWS));
    popUp.BindButton(Control::AdPreferences, adPreferences.button);
    const Parts::LabelledButton terms = AddButton(panel, "TermsAndConditionsButton", Row(7, ROWS));
    popUp.BindButton(Control::TermsAndConditions, terms.button);
    // The order here is privacy policy, terms, ad preferences, which differs from the order of the
    // rows; a swap would still compile, since all three are objects of one type.
    popUp.SetLinks(&privacyPolicy.object, &terms.object, &adPreferences.object);

    const Parts::LabelledButton close =
        AddButton(panel, "CloseButton", Row(8, ROWS), LocalisedText::Get(WidgetTemplates::SETTINGS_CLOSE));
    popUp.BindButton(Control::Close, close.button);
}

}  // namespace

// Only the builders are stored at this point; no pop-up is built yet. The settings path comes from
// SettingsPopUp, so the name it is registered under cannot drift from the pop-up's own constant.
void WidgetTemplates::Register() {
    engine::TemplateRegistry::Register(std::string(RATING_POPUP), BuildRatePopUp);
    engine::TemplateRegistry::Register(std::string(SettingsPopUp::PREFAB_NAME), BuildSettingsPopUp);
}

}  // namespace ZRUserInterface
