#pragma once
// The scene of a play mode that has no content of its own yet: it holds the one play-mode
// component, named after the scene, with the type, screen and removable flag the level manager
// expects of it, so that loading the scene registers the play mode and nothing more.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/flow/GameScreenManager.h"
#include "game/modes/Minigame.h"
#include "game/modes/MinigameData.h"
#include "game/modes/MinigameType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"

class ShellScene {
public:
    struct Settings {
        MinigameType type = MinigameType::PATROL;
        // None for the play modes whose start keeps the current screen.
        std::optional<GameScreenManager::ScreenID> screen;
        bool isRemovable = true;
    };

    ShellScene() = delete;

    // Registers the scene's builder; registering again replaces it.
    template <std::derived_from<Minigame> T = Minigame>
    static void Register(std::string_view sceneName, const Settings& settings) {
        engine::SceneRegistry::Register(std::string(sceneName),
                                        [name = std::string(sceneName), settings] { Build<T>(name, settings); });
    }

private:
    template <typename T>
    static void Build(const std::string& sceneName, const Settings& settings) {
        auto* minigame = engine::GameObject::Create(sceneName)->AddComponent<T>();
        if (settings.screen) {
            auto data = std::make_shared<MinigameData>();
            data->ScreenID = *settings.screen;
            minigame->SetData(std::move(data));
        }
        minigame->SetMinigameType(settings.type);
        minigame->SetIsRemovable(settings.isRemovable);
    }
};
