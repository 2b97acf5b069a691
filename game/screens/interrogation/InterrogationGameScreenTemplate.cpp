/*
 * Builds the interrogation screen's object tree in code and registers that builder under the
 * screen's path. BuildScreen puts the screen component on the root, then works through the tree
 * region by region; the helpers above it each create one region and return the component the
 * screen will drive. Those pointers gather in one local Parts struct, handed to the screen in a
 * single call at the end. Whatever must not show at first is deactivated, scaled to zero or made
 * transparent while it is built. Captions are looked up during the build, so localisation has to
 * be ready by then.
 */
#include "game/screens/interrogation/InterrogationGameScreenTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "game/facade/Zarrow.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/interrogation/FlavourTextController.h"
#include "game/screens/interrogation/InterrogationGameScreen.h"
#include "game/screens/interrogation/SpeechBubbleController.h"
#include "game/screens/shared/ButtonController.h"
#include "game/screens/shared/ButtonGroupController.h"
#include "game/screens/shared/DriverInfoController.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;
using Keys = LocalisationKeys;

// The first three serve both the feedback looks and the crime panel. In the panel NEUTRAL_COLOUR
// stands for a normal crime, while the panel's own neutral entry takes PLAIN_COLOUR, so the names
// do not map one to one.
const engine::Color GOOD_COLOUR{0.2f, 0.8f, 0.3f};
const engine::Color NEUTRAL_COLOUR{0.95f, 0.75f, 0.2f};
const engine::Color BAD_COLOUR{0.9f, 0.25f, 0.2f};
const engine::Color PLAIN_COLOUR{0.85f, 0.85f, 0.85f};
// Below the crime lines sits the line a rejected bribe adds.
constexpr int CRIME_LINES = 3;
// A fraction of the panel's height, tied to CRIME_LINES: the crimes start at 0.6 and three lines
// of 0.15 end at 0.15, which leaves exactly one line height for the bribe line. Changing either
// constant alone makes the lines overlap or opens a gap.
constexpr float LINE_HEIGHT = 0.15f;

// Makes a child holding one centred text and returns the text, not the child. The anchors are
// fractions of the parent, so a text moves and scales with its panel.
engine::ui::Text& AddText(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                          const engine::Vector2& anchorMax) {
    auto* text = Parts::AddChild(parent, std::move(name), anchorMin, anchorMax).AddComponent<engine::ui::Text>();
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    return *text;
}

// A button with the localised caption of the key.
engine::ui::Button& AddButton(GameObject& parent, std::string name, std::string_view key,
                              const engine::Vector2& anchorMin, const engine::Vector2& anchorMax) {
    const auto button = Parts::AddButton(parent, std::move(name), anchorMin, anchorMax);
    button.label.SetText(Zarrow::GetLocalisedText(std::string(key)));
    return button.button;
}

// The animator helper goes on before the controller because the controller's Awake looks it up on
// its own object. Without it ShowText would change the text with no intro, and HideText would drop
// the bubble at once instead of playing the outro.
SpeechBubbleController& AddSpeechBubble(GameObject& root) {
    GameObject& bubble = Parts::AddChild(root, "SpeechBubble", {0.5f, 0.72f}, {0.95f, 0.95f});
    bubble.AddComponent<engine::ui::Image>();
    Parts::AddAnimatorHelper(bubble, InterrogationGameScreenTemplate::SPEECH_BUBBLE_ANIMATOR);
    auto* controller = bubble.AddComponent<SpeechBubbleController>();
    controller->SetTextOnScreen(&AddText(bubble, "Text", {0.05f, 0.05f}, {0.95f, 0.95f}));
    return *controller;
}

// Pairs the sprite loaded from a resource path with the colour that goes with it.
FlavourTextController::Look LookOf(std::string_view emoji, const engine::Color& colour) {
    return {engine::Resources::Load<engine::Sprite>(emoji), colour};
}

// The driver's answer to the decision, empty until there is one.
void AddFeedbackText(GameObject& root) {
    GameObject& feedback = Parts::AddChild(root, "FeedbackText", {0.1f, 0.46f}, {0.9f, 0.56f});
    auto& animator = Parts::AddAnimatorHelper(feedback, InterrogationGameScreenTemplate::FEEDBACK_TEXT_ANIMATOR);
    auto* emoji = Parts::AddChild(feedback, "Emoji", {0.0f, 0.0f}, {0.15f, 1.0f}).AddComponent<engine::ui::Image>();
    auto& text = AddText(feedback, "Text", {0.15f, 0.0f}, {1.0f, 1.0f});
    auto* controller = feedback.AddComponent<FlavourTextController>();
    // The controller is wired completely here and nothing is returned: it has no entry in the
    // screen's Parts, so the screen gets no pointer to it from this template.
    controller->SetParts(&text, &animator, emoji);
    controller->SetLooks(LookOf(InterrogationGameScreenTemplate::GOOD_EMOJI, GOOD_COLOUR),
                         LookOf(InterrogationGameScreenTemplate::NEUTRAL_EMOJI, NEUTRAL_COLOUR),
                         LookOf(InterrogationGameScreenTemplate::BAD_EMOJI, BAD_COLOUR));
}

// The licence check's verdict that the licence holds nothing wrong; it shows only while its
// animation plays, so its text starts transparent.
AnimatorHelper& AddNothingWrongText(GameObject& root) {
    GameObject& line = Parts::AddChild(root, "NothingWrongText", {0.1f, 0.56f}, {0.9f, 0.64f});
    auto* text = line.AddComponent<engine::ui::Text>();
    text->SetText(Zarrow::GetLocalisedText(std::string(Keys::PassportFlavourText_NoInfoFound)));
    // White with zero alpha: the object stays active and only its text is invisible. The returned
    // helper becomes the screen's customFlavourTextAnimator.
    text->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    return Parts::AddAnimatorHelper(line, InterrogationGameScreenTemplate::NOTHING_WRONG_ANIMATOR);
}

// The crime panel: the mug shot and a line for each of the driver's first crimes.
DriverInfoController& AddCrimePanel(GameObject& panel) {
    auto& animator = Parts::AddAnimatorHelper(panel, InterrogationGameScreenTemplate::CRIME_PANEL_ANIMATOR);
    auto* mugShot = Parts::AddChild(panel, "MugShot", {0.0f, 0.6f}, {0.3f, 1.0f}).AddComponent<engine::ui::Image>();
    std::vector<DriverInfoController::Line> lines;
    for (int i = 0; i < CRIME_LINES; ++i) {
        const float top = 0.6f - static_cast<float>(i) * LINE_HEIGHT;
        GameObject& line =
            Parts::AddChild(panel, "CrimeLine" + std::to_string(i + 1), {0.0f, top - LINE_HEIGHT}, {1.0f, top});
        auto* background = line.AddComponent<engine::ui::Image>();
        auto& text = Parts::AddLabel(Parts::AddChild(line, "Text", {0.05f, 0.0f}, {0.95f, 1.0f}));
        // The order of this list is the order on screen, top line first.
        lines.push_back({&text, background});
    }
    auto* controller = panel.AddComponent<DriverInfoController>();
    controller->SetParts(std::move(lines), mugShot, &animator,
                         {.good = GOOD_COLOUR, .normal = NEUTRAL_COLOUR, .bad = BAD_COLOUR, .neutral = PLAIN_COLOUR});
    return *controller;
}

// Returns the object it deactivates, so that hiding can be wrapped around a creation or a further
// call in one expression.
GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

// A licence button with the decision buttons' active, deactivated and pulsing looks.
ButtonController& AddLicenseButton(GameObject& group, std::string name, std::string_view key,
                                   const engine::Vector2& anchorMin, const engine::Vector2& anchorMax) {
    engine::ui::Button& button = AddButton(group, std::move(name), key, anchorMin, anchorMax);
    // Animator and controller sit on the button's own object, so the looks play on the button
    // itself and not on the whole group.
    GameObject& object = *button.gameObject();
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(InterrogationGameScreenTemplate::DECISION_BUTTON_ANIMATOR));
    auto* controller = object.AddComponent<ButtonController>();
    controller->SetParts(&button, animator);
    return *controller;
}

// A first-check hint, shown by the screen when it teaches the marking.
GameObject& AddHint(GameObject& root, std::string name, const engine::Vector2& anchorMin,
                    const engine::Vector2& anchorMax) {
    GameObject& hint = Parts::AddChild(root, std::move(name), anchorMin, anchorMax);
    // The hint's image takes no pointer hits, so it cannot swallow a press meant for a button it
    // overlaps.
    hint.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    return Hidden(hint);
}

// The licence check's verdict buttons, scaled off until the licence is up, and its hints.
void AddLicenseButtons(GameObject& root, InterrogationGameScreen::Parts& parts) {
    // The same rectangle as the decision group's, so the two groups would cover each other if both
    // were scaled up at once.
    GameObject& group = Parts::AddChild(root, "LicenseButtons", {0.05f, 0.05f}, {0.95f, 0.2f});
    group.transform()->SetLocalScale(engine::Vector3(0.0f));
    parts.licenseButtonsGroup = group.AddComponent<ButtonGroupController>();
    parts.licenseButtonsGroup->SetCanvasGroup(group.AddComponent<engine::ui::CanvasGroup>());
    // The key is spelled so in the localisation files.
    parts.approve = &AddLicenseButton(group, "ApproveButton", Keys::Button_Aprove, {0.0f, 0.0f}, {0.32f, 1.0f});
    parts.suspicious =
        &AddLicenseButton(group, "SuspiciousButton", Keys::Button_Suspicious, {0.34f, 0.0f}, {0.66f, 1.0f});
    // Shares its caption key with the decision group's arrest button; the object names, and the
    // separate Parts fields, keep the two apart.
    parts.arrest =
        &AddLicenseButton(group, "LicenseArrestButton", Keys::ActionButton_Arrest, {0.68f, 0.0f}, {1.0f, 1.0f});
    // Each pointing hint starts at the group's top edge, 0.2, and lies within the width of its
    // button. The approve button, for example, covers 0 to 0.32 of a group 0.9 wide that starts at
    // 0.05, so about 0.05 to 0.34 of the screen, and its hint spans 0.1 to 0.22. Moving a button
    // means moving its hint too.
    parts.ftuePointApprove = &AddHint(root, "FTUEPointApprove", {0.1f, 0.2f}, {0.22f, 0.28f});
    parts.ftuePointSuspicious = &AddHint(root, "FTUEPointSuspicious", {0.44f, 0.2f}, {0.56f, 0.28f});
    parts.ftuePointArrest = &AddHint(root, "FTUEPointArrest", {0.78f, 0.2f}, {0.9f, 0.28f});
    parts.ftueSwipe = &AddHint(root, "FTUESwipe", {0.35f, 0.4f}, {0.65f, 0.5f});
    GameObject& text = Parts::AddChild(root, "FTUEText", {0.1f, 0.28f}, {0.9f, 0.34f});
    text.AddComponent<engine::ui::Text>()->SetText(Zarrow::GetLocalisedText(std::string(Keys::FTUE_PassportHighlight)));
    parts.ftueText = &Hidden(text);
}

// Runs once for each screen made from the template. The root gets its full-size rectangle first
// because the children's anchors are fractions of it.
void BuildScreen(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* screen = root.AddComponent<InterrogationGameScreen>();
    InterrogationGameScreen::Parts parts;

    GameObject& crimePanel = Parts::AddChild(root, "CrimePanel", {0.05f, 0.6f}, {0.48f, 0.95f});
    parts.driverInfoController = &AddCrimePanel(crimePanel);
    // The line a rejected bribe adds below the crimes.
    GameObject& bribeLine = Parts::AddChild(crimePanel, "BribeLine", {0.0f, 0.0f}, {1.0f, LINE_HEIGHT});
    parts.imageToChange = bribeLine.AddComponent<engine::ui::Image>();
    parts.textToChange = &AddText(bribeLine, "Text", {0.05f, 0.0f}, {0.95f, 1.0f});
    // Carries the localisation key itself, unlike the captions, which are looked up as they are
    // set.
    parts.bribeCopsCrime = Crime{CrimeType::BAD, std::string(Keys::Bribe_CrimeText)};

    parts.speechBubble = &AddSpeechBubble(root);
    AddFeedbackText(root);
    parts.customFlavourTextAnimator = &AddNothingWrongText(root);

    // The offer's pieces hang on the root rather than on this panel, so showing or hiding the
    // panel leaves the coin bank, the particles and both bribe buttons as they are.
    GameObject& bribePanel = Parts::AddChild(root, "BribePanel", {0.3f, 0.34f}, {0.7f, 0.44f});
    bribePanel.AddComponent<engine::ui::Image>();
    parts.bribePanel = &bribePanel;
    parts.bribeMoneyText = &AddText(bribePanel, "Amount", {0.0f, 0.0f}, {1.0f, 1.0f});
    parts.coinBank = &Hidden(Parts::AddChild(root, "CoinBank", {0.72f, 0.34f}, {0.82f, 0.44f}));
    parts.coinBank->AddComponent<engine::ui::Image>();
    parts.moneyParticles = &Hidden(Parts::AddChild(root, "MoneyParticles", {0.3f, 0.3f}, {0.7f, 0.5f}));
    parts.bribeButton = &AddButton(root, "BribeButton", Keys::Bribe_ButtonText, {0.25f, 0.1f}, {0.75f, 0.2f});
    Hidden(*parts.bribeButton->gameObject());
    parts.noThanksButton = &AddButton(root, "NoThanksButton", Keys::Bribe_NoThanks, {0.35f, 0.02f}, {0.65f, 0.08f});
    // The helper for the button's entrance animation is added to the object after it has been
    // deactivated.
    Parts::AddAnimatorHelper(Hidden(*parts.noThanksButton->gameObject()),
                             InterrogationGameScreenTemplate::NO_THANKS_ANIMATOR);

    // The decision group counts as hidden until the driver's window is open.
    GameObject& decisions = Parts::AddChild(root, "DecisionButtons", {0.05f, 0.05f}, {0.95f, 0.2f});
    // Zero scale keeps the object active, unlike Hidden.
    decisions.transform()->SetLocalScale(engine::Vector3(0.0f));
    parts.buttonGroup = decisions.AddComponent<ButtonGroupController>();
    parts.buttonGroup->SetCanvasGroup(decisions.AddComponent<engine::ui::CanvasGroup>());
    // Three buttons of 0.32 with two gaps of 0.02 fill the group's width exactly.
    parts.letGoButton = &AddButton(decisions, "LetGoButton", Keys::ActionButton_LetGo, {0.0f, 0.0f}, {0.32f, 1.0f});
    parts.ticketButton = &AddButton(decisions, "FineButton", Keys::ActionButton_Fine, {0.34f, 0.0f}, {0.66f, 1.0f});
    parts.arrestButton = &AddButton(decisions, "ArrestButton", Keys::ActionButton_Arrest, {0.68f, 0.0f}, {1.0f, 1.0f});
    // A child of the root, just above the decision group, so that group's scale does not affect
    // it; it has to be shown and hidden by itself.
    parts.checkLicenseButton =
        &AddButton(root, "CheckLicenseButton", Keys::ActionButton_CheckLicense, {0.3f, 0.22f}, {0.7f, 0.3f});
    AddLicenseButtons(root, parts);

    // Comes last: the struct is a local, and a field filled in after this call would not reach the
    // screen.
    screen->SetParts(parts);
}

}  // namespace

// Only stores the builder under the screen's path; no object is made until the template is used.
void InterrogationGameScreenTemplate::Register() {
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::INTERROGATIONMINIGAMESCREEN)),
        BuildScreen);
}
