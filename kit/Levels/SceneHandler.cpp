/*
 * Keeps a running position and direction that pass from one scene root to the next. LoadScenario
 * chooses where the chain continues and records scene names under the key; roots that wake
 * afterwards move the chain on through RegisterRoot and join the scenario named last. Unloading
 * works from these records, so a scene loaded elsewhere is not touched.
 */
#include "kit/Levels/SceneHandler.h"

#include <utility>

#include "kit/Levels/SceneRoot.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/VectorMath.h"

namespace ZRGameplay {

void SceneHandler::LoadScenario(const std::string& key, const std::vector<std::string>& scenes, Callback scenarioLoaded,
                                bool resetPosition, bool keepSamePos) {
    // Stays set after the load, so a root that wakes late is still recorded under the latest key.
    m_currentLoadingStage = key;
    // The start is remembered before the offset is added, so repeats do not drift. With the next
    // position at z 40 and an offset of 5, a plain load remembers 40 and starts at 45; a
    // keepSamePos load after it begins from 40 again and also starts at 45.
    if (keepSamePos) {
        m_nextRootPosition = m_lastScenarioStartPosition;
    } else if (resetPosition) {
        m_nextRootPosition = m_lastScenarioStartPosition = engine::VectorMath::Zero();
    } else {
        m_lastScenarioStartPosition = m_nextRootPosition;
    }
    m_nextRootPosition += m_sceneStartOffset;

    // Creates the entry on first use. Loading a key again appends to its names, so unloading
    // covers both loads.
    auto& sceneNames = m_scenarios[key].sceneNames;
    for (const std::string& scene : scenes) {
        sceneNames.push_back(scene);
        (void)engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    }
    StartCoroutine(CallNextFrame([this, scenarioLoaded = std::move(scenarioLoaded)] {
        if (scenarioLoaded) scenarioLoaded();
        // Reset after the callback, which can therefore still read the direction of the last root.
        // SceneRoot takes zero as the world's forward axis.
        m_nextRootForward = engine::VectorMath::Zero();
    }));
}

void SceneHandler::LoadScenario(const std::string& key, const std::string& scene, Callback sceneLoaded,
                                bool resetPosition, bool keepSamePos) {
    LoadScenario(key, std::vector<std::string>{scene}, std::move(sceneLoaded), resetPosition, keepSamePos);
}

void SceneHandler::UnloadScenario(const std::string& key, Callback callback) {
    if (const auto found = m_scenarios.find(key); found != m_scenarios.end()) {
        UnloadStage(found->second);
        // Erased only after UnloadStage, which reads the entry by reference. An unknown key skips
        // both steps but still gets its callback.
        m_scenarios.erase(found);
    }
    StartCoroutine(CallNextFrame(std::move(callback)));
}

void SceneHandler::UnloadAll(Callback callback) {
    for (const auto& [key, scenario] : m_scenarios) UnloadStage(scenario);
    m_scenarios.clear();
    StartCoroutine(CallNextFrame(std::move(callback)));
}

std::vector<engine::Ref<SceneRoot>> SceneHandler::GetAllRootsForScenario(const std::string& scenarioId) const {
    const auto found = m_scenarios.find(scenarioId);
    if (found == m_scenarios.end() || found->second.roots.empty())
        throw ZRCore::KeyNotFoundException("No scene root is registered for the scenario '" + scenarioId + "'.");
    return found->second.roots;
}

void SceneHandler::RegisterRoot(SceneRoot& newSceneRoot) {
    m_nextRootForward = engine::VectorMath::Normalize(newSceneRoot.EndPointForward());
    // EndPoint is a rotated offset, so the root's position makes it a world point: an unrotated
    // root at z 10 with its end at 20 sends the next one to 30.
    m_nextRootPosition = newSceneRoot.transform()->position() + newSceneRoot.EndPoint();
    if (m_currentLoadingStage) m_scenarios[*m_currentLoadingStage].roots.emplace_back(&newSceneRoot);
}

// Roots go first, then the scenes; a root destroyed by other means is passed by, so that the
// scenes still unload. A scenario whose scenes carry no root unloads its scenes too: skipping them
// would leave them loaded, with every object in them, for the rest of the run.
void SceneHandler::UnloadStage(const Scenario& scenario) {
    for (const auto& root : scenario.roots)
        if (root) engine::Object::Destroy(root->gameObject());
    for (const std::string& scene : scenario.sceneNames) (void)engine::SceneManager::UnloadSceneAsync(scene);
}

// The callback is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's object.
engine::Routine SceneHandler::CallNextFrame(Callback callback) {
    co_await engine::NextFrame{};
    if (callback) callback();
}

}  // namespace ZRGameplay
