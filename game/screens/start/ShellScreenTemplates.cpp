/*
 * Registers one builder per screen with the template registry, keyed by the directory the screen
 * manager gives for its id. A builder runs on a root object, gives it a full-size rect and adds
 * the screen component. Game over and stage complete share a builder that also adds a title and a
 * button.
 */
#include "game/screens/start/ShellScreenTemplates.h"

#include <string>

#include "game/facade/Zarrow.h"
#include "game/screens/ClickAction.h"
#include "game/screens/GameScreen.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/start/GameOverScreen.h"
#include "game/screens/start/LevelSelectScreen.h"
#include "game/screens/start/StageCompleteScreen.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using ScreenID = GameScreenManager::ScreenID;
using Parts = ZRCore::UI::TemplateParts;

// Called from inside the builders, so the text is looked up when a template is built and not when
// it is registered.
std::string Text(std::string_view key) { return Zarrow::GetLocalisedText(std::string(key)); }

// A full-screen screen of type T.
template <typename T>
T& AddScreen(GameObject& root) {
    // The corners are fractions of the parent, so (0, 0) to (1, 1) fills it.
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    return *root.AddComponent<T>();
}

// A titled screen whose one button runs its ResetGame.
template <typename T>
void BuildResetScreen(GameObject& root, std::string_view title, std::string_view buttonLabel) {
    // T must derive from a component and have a ResetGame the button can be bound to. The screen
    // is added first because the binding needs the instance. The title spans heights 0.6 to 0.75
    // and the button 0.3 to 0.42, so they do not overlap.
    T& screen = AddScreen<T>(root);
    Parts::AddLabel(Parts::AddChild(root, "Title", {0.1f, 0.6f}, {0.9f, 0.75f})).SetText(Text(title));
    const auto reset = Parts::AddButton(root, "ResetButton", {0.25f, 0.3f}, {0.75f, 0.42f});
    reset.label.SetText(Text(buttonLabel));
    ClickAction::Bind(reset.button, screen, &T::ResetGame);
}

void RegisterScreen(ScreenID screen, engine::Template::Builder builder) {
    engine::TemplateRegistry::Register(std::string(GameScreenManager::GetScreenDir(screen)), std::move(builder));
}

}  // namespace

void ShellScreenTemplates::Register() {
    RegisterScreen(ScreenID::GAME_OVER, [](GameObject& root) {
        BuildResetScreen<GameOverScreen>(root, LocalisationKeys::GameOver_Title, LocalisationKeys::GameOver_Retry);
    });
    RegisterScreen(ScreenID::STAGE_COMPLETE, [](GameObject& root) {
        BuildResetScreen<StageCompleteScreen>(root, LocalisationKeys::StageComplete_Title,
                                              LocalisationKeys::StageComplete_Continue);
    });
    // These two screens have no title or button, so AddScreen alone builds them and the reference
    // it returns is dropped.
    RegisterScreen(ScreenID::LEVEL_SELECT, [](GameObject& root) { AddScreen<LevelSelectScreen>(root); });
    RegisterScreen(ScreenID::GAME_SCREEN, [](GameObject& root) { AddScreen<GameScreen>(root); });
}
