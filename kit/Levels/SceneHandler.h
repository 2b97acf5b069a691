#pragma once
// Builds the world from scenes loaded additively and laid end to end. A scenario is a group of
// scenes loaded together under a text key; each scene's SceneRoot places itself where the root
// before it ended and reports here, so that the next one knows where to go. Scenarios unload by
// key or all at once. Callers hear one frame after each load or unload. Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/MathTypes.h"
#include "sdk/base/Utils/MonoSingleton.h"

namespace ZRGameplay {

class SceneRoot;

class SceneHandler : public ZRCore::Utils::MonoSingleton<SceneHandler> {
public:
    using Callback = std::function<void()>;

    // Where the scenario's first root goes: with keepSamePos where the last scenario loaded without
    // it started (resetPosition is then ignored); else with resetPosition at the origin; else where
    // the last root ended. The scene start offset is added in every case. The scenes load in order;
    // scenarioLoaded (when given) runs one frame later, once their roots have registered, and the
    // next scenario's first root then faces the world's forward axis.
    void LoadScenario(const std::string& key, const std::vector<std::string>& scenes, Callback scenarioLoaded,
                      bool resetPosition, bool keepSamePos);
    void LoadScenario(const std::string& key, const std::string& scene, Callback sceneLoaded, bool resetPosition,
                      bool keepSamePos);

    // Destroys the scenario's roots and unloads its scenes (also when none of them registered a
    // root), forgets the key at once and calls back one frame later, without waiting for the
    // unloads to finish.
    void UnloadScenario(const std::string& key, Callback callback);
    void UnloadAll(Callback callback);

    // In registration order; KeyNotFoundException when no root registered under the key.
    [[nodiscard]] std::vector<engine::Ref<SceneRoot>> GetAllRootsForScenario(const std::string& scenarioId) const;

    // Called by a root when it wakes: the next root starts at its end point and faces the way it
    // ends (zero for a direction of length 1e-5 or less). It is recorded under the scenario being
    // loaded; a root that wakes before any scenario was loaded is placed but recorded under none.
    void RegisterRoot(SceneRoot& newSceneRoot);

    [[nodiscard]] const engine::Vector3& OrientationForNextRoot() const noexcept { return m_nextRootForward; }
    [[nodiscard]] const engine::Vector3& PositionForNextRoot() const noexcept { return m_nextRootPosition; }
    [[nodiscard]] const engine::Vector3& LastScenarioStartlPosition() const noexcept {
        return m_lastScenarioStartPosition;
    }
    [[nodiscard]] bool IsUsingOrientation() const noexcept { return m_useOrientation; }

    // Scene settings.
    void SetSceneStartOffset(const engine::Vector3& offset) noexcept { m_sceneStartOffset = offset; }
    void SetUseOrientation(bool useOrientation) noexcept { m_useOrientation = useOrientation; }

private:
    struct Scenario {
        std::vector<std::string> sceneNames;        // in load order
        std::vector<engine::Ref<SceneRoot>> roots;  // in registration order
    };

    static void UnloadStage(const Scenario& scenario);
    engine::Routine CallNextFrame(Callback callback);

    engine::Vector3 m_sceneStartOffset{0.0f};
    bool m_useOrientation = false;
    engine::Vector3 m_nextRootForward{0.0f, 0.0f, 1.0f};
    engine::Vector3 m_nextRootPosition{0.0f};
    engine::Vector3 m_lastScenarioStartPosition{0.0f};
    std::map<std::string, Scenario, std::less<>> m_scenarios;
    std::optional<std::string> m_currentLoadingStage;
};

}  // namespace ZRGameplay
