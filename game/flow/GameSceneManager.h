#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "sdk/base/Utils/MonoSingleton.h"

// Swaps one additive scene for another: the scene it loaded last is unloaded before the next one
// loads. Main thread only.
class GameSceneManager : public ZRCore::Utils::MonoSingleton<GameSceneManager> {
public:
    using Callback = std::function<void()>;

    // Unloads the scene loaded last, then loads scene additively and runs onLoadFinish (when
    // given) once it is in. A scene that cannot load is logged by the engine and onLoadFinish
    // never runs. Swaps asked for while one is under way follow it in order.
    void LoadScene(std::string scene, Callback onLoadFinish = {});

    // The scene loaded last; invalid before its load has completed.
    [[nodiscard]] const engine::Scene& CurrentScene() const noexcept { return m_currentScene; }

protected:
    // Disabling stops the swap routine, so the next LoadScene starts a new one.
    void OnDisable() override { m_swapping = false; }

private:
    struct Request {
        std::string scene;
        Callback onLoadFinish;
    };

    engine::Routine SwapScenes();

    engine::Scene m_currentScene;
    // A scene still loading has no handle to unload yet, so a swap waits for the one before it.
    std::deque<Request> m_requests;
    bool m_swapping = false;
};
