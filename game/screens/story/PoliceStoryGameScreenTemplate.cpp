/*
 * Builds the story screen's object trees in code and registers the builders with the engine under
 * their template paths. Register only stores the builders; the trees are made when a template is
 * built. BuildScreen then adds the top bar, choice panel, reticule and fail panel under one root,
 * and gives each controlling component references to the objects it drives. The pip and stage
 * button templates are looked up during that build, so they must be registered before the screen
 * is first built. Positions are pairs of corners given as fractions of the parent, with y growing
 * upwards.
 */
#include "game/screens/story/PoliceStoryGameScreenTemplate.h"

#include <string>

#include "game/facade/Zarrow.h"
#include "game/screens/ClickAction.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/story/ChoicePanel.h"
#include "game/screens/story/PanelTaser.h"
#include "game/screens/story/PoliceStoryGameScreen.h"
#include "game/screens/story/TopBarPip.h"
#include "game/screens/story/TopBarUI.h"
#include "generated/LocalisationKeys.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;
using Keys = LocalisationKeys;

const engine::Color PIP_COLOUR{0.3f, 0.3f, 0.3f};
const engine::Color COMPLETED_PIP_COLOUR{0.2f, 0.8f, 0.3f};
const engine::Color FAIL_PANEL_COLOUR{0.6f, 0.05f, 0.05f, 0.85f};

// Resolves the key while the screen is being built: the label is given the finished text, not the
// key.
std::string Caption(std::string_view key) { return Zarrow::GetLocalisedText(std::string(key)); }

// The completed mark fills the whole pip, so when active it covers the grey base. Its state is not
// set here; TopBarUI calls ResetState on each pip it makes.
void BuildPip(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<engine::ui::Image>()->SetColor(PIP_COLOUR);
    GameObject& completed = Parts::AddChild(root, "Completed", {0.0f, 0.0f}, {1.0f, 1.0f});
    completed.AddComponent<engine::ui::Image>()->SetColor(COMPLETED_PIP_COLOUR);
    root.AddComponent<TopBarPip>()->SetCompletedPip(&completed);
}

// Fractions nest: the pips span 0.2 to 0.8 of a bar that is 0.9 wide and starts at 0.05, which is
// 0.23 to 0.77 of the screen width.
void AddTopBar(GameObject& root) {
    GameObject& bar = Parts::AddChild(root, "TopBar", {0.05f, 0.9f}, {0.95f, 0.98f});
    auto& levelText = Parts::AddLabel(Parts::AddChild(bar, "LevelText", {0.0f, 0.5f}, {1.0f, 1.0f}));
    GameObject& pips = Parts::AddChild(bar, "Pips", {0.2f, 0.0f}, {0.8f, 0.45f});
    bar.AddComponent<TopBarUI>()->SetParts(
        &levelText, engine::TemplateRegistry::Find(PoliceStoryGameScreenTemplate::STAGE_PIP), pips.transform());
}

ChoicePanel& AddChoicePanel(GameObject& root) {
    GameObject& panelObject = Parts::AddChild(root, "ChoicePanel", {0.05f, 0.04f}, {0.95f, 0.3f});
    auto* panel = panelObject.AddComponent<ChoicePanel>();
    GameObject& groups = Parts::AddChild(panelObject, "ButtonsGroup", {0.0f, 0.45f}, {1.0f, 1.0f});
    const auto taser = Parts::AddButton(panelObject, "TaserButton", {0.25f, 0.0f}, {0.75f, 0.35f});
    taser.label.SetText(Caption(Keys::Story_UseTaserButton));
    // The button acts on the panel component, which is why the component is added before the
    // button is made.
    ClickAction::Bind(taser.button, *panel, &ChoicePanel::Button_TaserActivated);
    panel->SetParts(&taser.object, groups.transform(),
                    engine::TemplateRegistry::Find(PoliceStoryGameScreenTemplate::STAGE_BUTTONS));
    return *panel;
}

// The reticule covers the view, so a drag on it steers the aim; the fire button sits on it.
GameObject& AddReticule(GameObject& root) {
    // Ends at 0.88, below the top bar's lower edge at 0.9, so aiming drags do not cover the bar.
    GameObject& reticule = Parts::AddChild(root, "TaserReticule", {0.0f, 0.0f}, {1.0f, 0.88f});
    // Alpha 0 keeps this image invisible, so the scene shows through the touch area.
    reticule.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    reticule.AddComponent<ZRGameplay::TouchArea>();
    Parts::AddChild(reticule, "Crosshair", {0.48f, 0.48f}, {0.52f, 0.52f}).AddComponent<engine::ui::Image>();
    GameObject& fire = Parts::AddChild(reticule, "FirePanel", {0.7f, 0.05f}, {0.95f, 0.25f});
    // These corners lie outside the fire panel on purpose: -1 to 1 starts one panel width to its
    // left, and 1 to 1.6 sits on its top edge. With a panel 0.25 wide and 0.2 high, the hint
    // covers 0.45 to 0.95 across and 0.25 to 0.37 up the reticule.
    GameObject& hint = Parts::AddChild(fire, "TaserFtue", {-1.0f, 1.0f}, {1.0f, 1.6f});
    Parts::AddLabel(hint).SetText(Caption(Keys::Story_TaserFtueText));
    auto* panel = fire.AddComponent<PanelTaser>();
    panel->SetFtue(&hint);
    const auto button = Parts::AddButton(fire, "FireButton", {0.0f, 0.0f}, {1.0f, 1.0f});
    button.label.SetText(Caption(Keys::Story_FireTaserButton));
    ClickAction::Bind(button.button, *panel, &PanelTaser::Button_Shoot);
    return reticule;
}

void BuildScreen(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* screen = root.AddComponent<PoliceStoryGameScreen>();
    PoliceStoryGameScreen::Parts parts;
    // The top bar is not handed to the screen component, as it follows the gameplay events by
    // itself.
    AddTopBar(root);
    parts.choicePanel = &AddChoicePanel(root);
    parts.taserReticule = &AddReticule(root);
    GameObject& failPanel = Parts::AddChild(root, "FailPanel", {0.05f, 0.35f}, {0.95f, 0.65f});
    failPanel.AddComponent<engine::ui::Image>()->SetColor(FAIL_PANEL_COLOUR);
    parts.failPanel = &failPanel;
    parts.failText = &Parts::AddLabel(Parts::AddChild(failPanel, "FailText", {0.05f, 0.05f}, {0.95f, 0.95f}));
    // The parts arrive in one call after all of them exist, so the screen component cannot use
    // them while it is being added.
    screen->SetParts(parts);
}

}  // namespace

void PoliceStoryGameScreenTemplate::Register() {
    engine::TemplateRegistry::Register(std::string(STAGE_PIP), BuildPip);
    // This builder makes only a full-size area and puts no buttons in it.
    engine::TemplateRegistry::Register(std::string(STAGE_BUTTONS), [](GameObject& root) {
        Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    });
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::POLICE_STORY_GAME_SCREEN)),
        BuildScreen);
}
