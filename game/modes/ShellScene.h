#pragma once
// The scene of a play mode that has no content of its own yet: it holds the one play-mode
// component, named after the scene, with the type, screen and removable flag the level manager
// expects of it, so that loading the scene registers the play mode and nothing more.

#include <concepts>
#include <string>
#include <string_view>

#include "game/modes/Minigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"

class ShellScene {
public:
    ShellScene() = delete;

    // Registers the scene's builder; registering again replaces it.
    template <std::derived_from<Minigame> T = Minigame>
    static void Register(std::string_view sceneName, const Minigame::SceneSettings& settings) {
        engine::SceneRegistry::Register(std::string(sceneName), [name = std::string(sceneName), settings] {
            engine::GameObject::Create(name)->AddComponent<T>()->Configure(settings);
        });
    }
};
