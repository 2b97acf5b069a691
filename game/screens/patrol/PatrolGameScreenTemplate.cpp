/*
 * Builds the patrol screen's object tree in code and registers the builder under the screen's
 * directory name. BuildScreen creates the root and the screen component, then lets the helpers add
 * one control each while it gathers pointers to the results in a Parts value. That value goes to
 * the screen at the end, once every part in it exists. Positions are anchor pairs, given as
 * fractions of the parent from its lower left corner. The order of creation matters, because later
 * siblings lie over earlier ones, both in drawing and for touches.
 */
#include "game/screens/patrol/PatrolGameScreenTemplate.h"

#include <string>
#include <vector>

#include "game/facade/Zarrow.h"
#include "game/patrol/PedalButtonController.h"
#include "game/screens/ClickAction.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/helicopter/VIPSellButtonTemplate.h"
#include "game/screens/patrol/ChaseButton.h"
#include "game/screens/patrol/LockInputController.h"
#include "game/screens/patrol/PatrolGameScreen.h"
#include "game/screens/shared/ButtonColourCoding.h"
#include "game/screens/shared/ButtonController.h"
#include "game/screens/shared/ButtonGroupController.h"
#include "game/screens/shared/DriverInfoController.h"
#include "game/tools/ToolManager.h"
#include "game/tools/ToolScriptable.h"
#include "kit/Controls/TouchArea.h"
#include "kit/Controls/VirtualJoystick.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Parts = ZRCore::UI::TemplateParts;

const Color LET_GO_COLOUR(0.2f, 0.7f, 0.3f);
const Color PULL_OVER_COLOUR(0.95f, 0.65f, 0.1f);
const Color RAM_COLOUR(0.85f, 0.2f, 0.2f);
const Color NEUTRAL_COLOUR(0.45f, 0.5f, 0.6f);
// The cover is black at 0.6 opacity, so the button's label can still be made out beneath it.
const Color COVER_COLOUR(0.0f, 0.0f, 0.0f, 0.6f);
const DriverInfoController::Colours LINE_COLOURS{.good = Color(0.3f, 0.75f, 0.35f),
                                                 .normal = Color(0.95f, 0.75f, 0.2f),
                                                 .bad = Color(0.85f, 0.25f, 0.25f),
                                                 .neutral = Color(0.6f, 0.6f, 0.65f)};

// The label's text is looked up here, while the screen is built, from the key that the caller
// passes.
Parts::LabelledButton AddLabelledButton(GameObject& parent, std::string name, const Vector2& anchorMin,
                                        const Vector2& anchorMax, const std::string& labelKey) {
    auto button = Parts::AddButton(parent, std::move(name), anchorMin, anchorMax);
    button.label.SetText(Zarrow::GetLocalisedText(labelKey));
    return button;
}

// A decision button's colour, which the backend's colour coding may turn neutral.
void ColourCode(GameObject& object, const Color& colour) {
    // The image already on the object is reused, as with the looks made by AddLook, and one is
    // added if there is none.
    auto* image = object.GetComponent<engine::ui::Image>();
    if (!image) image = object.AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    object.AddComponent<ButtonColourCoding>()->SetParts(image, NEUTRAL_COLOUR);
}

// The active, deactivated and pulsing looks that the shared button controller plays.
void AddButtonLooks(GameObject& object, engine::ui::Button& button) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(PatrolGameScreenTemplate::DECISION_BUTTON_ANIMATOR));
    object.AddComponent<ButtonController>()->SetParts(&button, animator);
}

Parts::LabelledButton AddDecisionButton(GameObject& parent, std::string name, const Vector2& anchorMin,
                                        const Vector2& anchorMax, const std::string& labelKey, const Color& colour) {
    auto button = AddLabelledButton(parent, std::move(name), anchorMin, anchorMax, labelKey);
    ColourCode(button.object, colour);
    AddButtonLooks(button.object, button.button);
    return button;
}

// A look of a button that shows in turn with others: its picture and its label.
GameObject& AddLook(GameObject& button, std::string name, const std::string& labelKey) {
    GameObject& look = Parts::AddChild(button, std::move(name), {0.0f, 0.0f}, {1.0f, 1.0f});
    look.AddComponent<engine::ui::Image>();
    Parts::AddLabel(Parts::AddChild(look, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}))
        .SetText(Zarrow::GetLocalisedText(labelKey));
    return look;
}

// The tool's lock over the button: a cover that drains, a padlock and the level that opens it. It
// is built after the button's own label, so that the label stays the button's first text.
LockInputController& AddToolLock(GameObject& buttonObject, engine::ui::Button& button, std::string_view tool) {
    // The cover spans the whole button, so a fill of 1 hides all of it and a fill of 0 none.
    auto* cover = Parts::AddChild(buttonObject, "Cover", {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<engine::ui::Image>();
    // The fill amount has an effect on a filled image alone; with another type the cover would not
    // drain.
    cover->SetType(engine::ui::Image::Type::Filled);
    cover->SetColor(COVER_COLOUR);
    // The cover and the padlock let touches through. What blocks a press is the button's
    // interactable flag, which LockInputController sets together with the fill.
    cover->SetRaycastTarget(false);
    GameObject& padlock = Parts::AddChild(buttonObject, "Padlock", {0.35f, 0.4f}, {0.65f, 0.9f});
    padlock.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    auto& level = Parts::AddLabel(Parts::AddChild(buttonObject, "Level", {0.0f, 0.0f}, {1.0f, 0.4f}));
    auto* lock = buttonObject.AddComponent<LockInputController>();
    // The tool is loaded by its name from the tools' folder, and the lock asks ToolManager about
    // the ID stored in that asset.
    lock->SetParts(
        {.blockImage = cover,
         .tool = engine::Resources::Load<ToolScriptable>(std::string(ToolScriptable::FOLDER) + "/" + std::string(tool)),
         .lockVisuals = &padlock,
         .button = &button,
         .unlockLevel = &level});
    return *lock;
}

// An offer button whose fill shows the time left; the robber offer carries the robber's decoration.
ChaseButton& AddOfferButton(PatrolGameScreen& screen, GameObject& parent, std::string name, const Vector2& anchorMin,
                            const Vector2& anchorMax, const std::string& labelKey,
                            void (PatrolGameScreen::*handler)()) {
    auto button = AddLabelledButton(parent, std::move(name), anchorMin, anchorMax, labelKey);
    ClickAction::Bind(button.button, screen, handler);
    // The countdown is a strip over the lowest 15 percent of the button. It must be of the filled
    // type to run down.
    auto* fill = Parts::AddChild(button.object, "Fill", {0.0f, 0.0f}, {1.0f, 0.15f}).AddComponent<engine::ui::Image>();
    fill->SetType(engine::ui::Image::Type::Filled);
    GameObject& robberAssets = Parts::AddChild(button.object, "BankRobberAssets", {0.8f, 0.6f}, {1.0f, 1.0f});
    robberAssets.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    // Anchors above 1 reach outside the parent: from 1.0 to 1.3 the blurb stands on top of the
    // button, over its left half.
    GameObject& blurb = Parts::AddChild(button.object, "SpeechBlurb", {0.0f, 1.0f}, {0.5f, 1.3f});
    blurb.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    auto* offer = button.object.AddComponent<ChaseButton>();
    offer->SetParts(fill, &robberAssets, &blurb);
    return *offer;
}

// The accelerator pedal inside its container, which the screen shows and hides by the level's kind;
// the pedal shows and hides itself by its own rules within it.
GameObject& AddAccelerator(GameObject& root) {
    // The container and the pedal are separate objects so that the two sets of rules don't
    // overwrite each other's active flag. The pedal shows when both allow it.
    GameObject& accelerator = Parts::AddChild(root, "Accelerator", {0.75f, 0.05f}, {0.95f, 0.3f});
    GameObject& pedal = Parts::AddChild(accelerator, "PedalButton", {0.0f, 0.0f}, {1.0f, 1.0f});
    pedal.AddComponent<engine::ui::Image>();
    auto* canvasGroup = pedal.AddComponent<engine::ui::CanvasGroup>();
    // The hand's lower anchor of -0.2 lets it hang below the pedal. It takes no touches, so it
    // can't cover the control it points to.
    GameObject& hand = Parts::AddChild(pedal, "FtueHand", {0.2f, -0.2f}, {0.8f, 0.2f});
    hand.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    auto& helper = Parts::AddAnimatorHelper(pedal, PatrolGameScreenTemplate::PEDAL_ANIMATOR);
    pedal.AddComponent<ZRGameplay::VirtualJoystick>();
    pedal.AddComponent<PedalButtonController>()->SetVisuals(canvasGroup, &helper, &hand);
    return accelerator;
}

// Lays the mug shot in the upper left of the panel and stacks the text lines to its right. The
// lines start at 0.32 and the picture ends at 0.3, which leaves a narrow gap.
DriverInfoController& AddDriverInfo(GameObject& root) {
    GameObject& panel = Parts::AddChild(root, "DriverInfo", {0.05f, 0.4f}, {0.65f, 0.75f});
    panel.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    auto* mugShot = Parts::AddChild(panel, "MugShot", {0.0f, 0.5f}, {0.3f, 1.0f}).AddComponent<engine::ui::Image>();
    mugShot->SetRaycastTarget(false);
    std::vector<DriverInfoController::Line> lines;
    const float height = 1.0f / PatrolGameScreenTemplate::DRIVER_INFO_LINES;
    for (int i = 0; i < PatrolGameScreenTemplate::DRIVER_INFO_LINES; ++i) {
        const float top = 1.0f - height * static_cast<float>(i);
        GameObject& line = Parts::AddChild(panel, "Line" + std::to_string(i), {0.32f, top - height}, {1.0f, top});
        auto* background = line.AddComponent<engine::ui::Image>();
        background->SetRaycastTarget(false);
        GameObject& text = Parts::AddChild(line, "Text", {0.0f, 0.0f}, {1.0f, 1.0f});
        auto& label = Parts::AddLabel(text);
        // The panel only informs: a finger on it still aims the scanner.
        text.GetComponent<engine::ui::Text>()->SetRaycastTarget(false);
        lines.push_back({&label, background});
    }
    auto* driverInfo = panel.AddComponent<DriverInfoController>();
    // The list is handed over by move and is not used here again. Its order is the order of the
    // lines on the panel, from top to bottom.
    driverInfo->SetParts(std::move(lines), mugShot,
                         &Parts::AddAnimatorHelper(panel, PatrolGameScreenTemplate::DRIVER_INFO_ANIMATOR),
                         LINE_COLOURS);
    return *driverInfo;
}

void BuildScreen(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* screen = root.AddComponent<PatrolGameScreen>();
    PatrolGameScreen::Parts parts;
    parts.animatorHelper = &Parts::AddAnimatorHelper(root, PatrolGameScreenTemplate::SCREEN_ANIMATOR);

    // First, so that it lies under every control: a press that no control takes steers the sticks.
    GameObject& touch = Parts::AddChild(root, "TouchArea", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Fully transparent, but still an image that touches can hit. Unlike the purely decorative
    // images, it keeps its raycast target on.
    touch.AddComponent<engine::ui::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    touch.AddComponent<ZRGameplay::TouchArea>();

    GameObject& topUI = Parts::AddChild(root, "TopUI", {0.0f, 0.92f}, {1.0f, 1.0f});
    topUI.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    parts.topUI = &topUI;
    // The upgrade button sits below the top bar as a child of the root, not of the bar. Hiding one
    // therefore leaves the other, and the screen switches each on its own.
    auto upgrade = AddLabelledButton(root, "UpgradeButton", {0.7f, 0.84f}, {0.95f, 0.91f}, "Upgrades.UpgradesButton");
    ClickAction::Bind(upgrade.button, *screen, &PatrolGameScreen::UpgradeButtonPressed);
    parts.upgradeButton = &upgrade.object;
    parts.accelerator = &AddAccelerator(root);

    GameObject& group = Parts::AddChild(root, "Buttons", {0.05f, 0.05f}, {0.7f, 0.35f});
    // The group starts at scale zero, so its buttons stay out of sight until the screen scales it
    // in for a suspect.
    group.transform()->SetLocalScale(engine::Vector3(0.0f));
    auto* buttons = group.AddComponent<ButtonGroupController>();
    buttons->SetCanvasGroup(group.AddComponent<engine::ui::CanvasGroup>());
    parts.buttons = buttons;

    // The ordinary choices fill the lower half of the group in three columns, 0 to 0.32, 0.34 to
    // 0.66 and 0.68 to 1, with the pull-over in the middle.
    auto letGo =
        AddDecisionButton(group, "LetGoButton", {0.0f, 0.0f}, {0.32f, 0.5f}, "ActionButton.LetGo", LET_GO_COLOUR);
    ClickAction::Bind(letGo.button, *screen, &PatrolGameScreen::SendLetGoButtonPress);
    parts.letGoButton = &letGo.object;

    // One button makes every pull-over request: its first look asks to pull over, the PA look then
    // takes its place; the tool lock and the cool-down are the button's.
    GameObject& pullOverSlot = Parts::AddChild(group, "PullOverButton", {0.34f, 0.0f}, {0.66f, 0.5f});
    auto* pullOverButton = pullOverSlot.AddComponent<engine::ui::Button>();
    // Both looks share this one handler, and the screen's request count decides what a press
    // means.
    ClickAction::Bind(*pullOverButton, *screen, &PatrolGameScreen::SendPAButtonPress);
    AddButtonLooks(pullOverSlot, *pullOverButton);
    GameObject& pullOverLook = AddLook(pullOverSlot, "PullOver", "ActionButton.PullOver");
    ColourCode(pullOverLook, PULL_OVER_COLOUR);
    // The screen is given the two looks and not the slot, so swapping them leaves the button and
    // its lock active. A cool-down could not start on an inactive object.
    parts.pullOverButton = &pullOverLook;
    GameObject& paLook = AddLook(pullOverSlot, "PA", "ActionButton.UsePA");
    ColourCode(paLook, PULL_OVER_COLOUR);
    parts.paButtonAnimatorHelper = &Parts::AddAnimatorHelper(paLook, PatrolGameScreenTemplate::PA_BUTTON_ANIMATOR);
    // Hidden to match a request count of zero, at which the pull-over look is the one to show.
    paLook.SetActive(false);
    parts.paButton = &paLook;
    // Added after both looks, so that the cover lies over whichever of them is showing.
    parts.pullOverLockInput = &AddToolLock(pullOverSlot, *pullOverButton, ToolManager::PA);

    auto ram = AddDecisionButton(group, "RamButton", {0.68f, 0.0f}, {1.0f, 0.5f}, "ActionButton.Ram", RAM_COLOUR);
    ClickAction::Bind(ram.button, *screen, &PatrolGameScreen::SendRamButtonPress);
    parts.ramButton = &ram.object;
    // Here the lock sits on the ram button's own object, so hiding the button for an offer hides
    // the padlock and the level label too.
    parts.ramLockInput = &AddToolLock(ram.object, ram.button, ToolManager::RAM);

    // The two offers share one rectangle above the ordinary row, since a suspect gets at most one
    // of them.
    parts.chaseButton = &AddOfferButton(*screen, group, "ChaseButton", {0.2f, 0.55f}, {0.8f, 1.0f}, "Chase.ChaseButton",
                                        &PatrolGameScreen::OnStartChasePressed);
    parts.robberButton = &AddOfferButton(*screen, group, "RobberButton", {0.2f, 0.55f}, {0.8f, 1.0f},
                                         "Chase.RobberButton", &PatrolGameScreen::OnStartRobberPressed);

    // Added to the root and not to the group, so the offer can show while the decision buttons are
    // scaled away.
    parts.vipButton = &VIPSellButtonTemplate::Add(root);

    AddDriverInfo(root);

    GameObject& vfx = Parts::AddChild(root, "MoneyTruckRewardVfx", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Both anchors lie at the area's lower left corner, so an anchored position is an offset from
    // there. ShowMoneyTruckReward relies on this, as viewport coordinates start at the same
    // corner, and on the parent spanning the whole screen for its size.
    GameObject& effect = Parts::AddChild(vfx, "Effect", {0.0f, 0.0f}, {0.0f, 0.0f});
    effect.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    // Stays off until a scanned truck gives the effect a position.
    vfx.SetActive(false);
    parts.moneyTruckRewardVfx = &vfx;
    parts.vfxTransform = effect.GetComponent<engine::ui::RectTransform>();

    screen->SetParts(parts);
}

}  // namespace

// Hands over the builder without running it. The key has to come from GetScreenDir, so that it is
// the same name the screen manager gives for this screen.
void PatrolGameScreenTemplate::Register() {
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::PATROLMINIGAMESCREEN)), BuildScreen);
}
