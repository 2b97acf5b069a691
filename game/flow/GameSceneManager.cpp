/*
 * Serves queued scene swaps one at a time in a single coroutine, unloading the held scene before
 * loading the next.
 */
#include "game/flow/GameSceneManager.h"

#include <utility>

#include "platform/engine/SceneManager.h"

using engine::SceneManager;

void GameSceneManager::LoadScene(std::string scene, Callback onLoadFinish) {
    m_requests.push_back({std::move(scene), std::move(onLoadFinish)});
    if (!m_swapping) StartCoroutine(SwapScenes());
}

engine::Routine GameSceneManager::SwapScenes() {
    m_swapping = true;
    while (!m_requests.empty()) {
        Request request = std::move(m_requests.front());
        m_requests.pop_front();
        if (m_currentScene.IsValid()) {
            // The handle is cleared before the wait, so CurrentScene answers an invalid scene
            // meanwhile.
            const auto unload = SceneManager::UnloadSceneAsync(std::exchange(m_currentScene, engine::Scene()));
            if (unload) co_await unload;
        }
        const auto load = SceneManager::LoadSceneAsync(request.scene, engine::LoadSceneMode::Additive);
        if (!load) continue;
        co_await load;
        m_currentScene = SceneManager::GetSceneByName(request.scene);
        // m_swapping is still set here, so a LoadScene call from the callback only queues and this
        // loop serves it.
        if (request.onLoadFinish) request.onLoadFinish();
    }
    m_swapping = false;
}
