#pragma once
// Decides when the boot phase ends. Any part of the system registers itself as a loading
// dependency under a text key with a weight and two flags; the manager shows the splash and the
// loading screen, reports the weighted progress of the dependencies, counts down the maximum
// loading time, runs the before-scene-load step and loads the game scene (single mode) once the
// dependencies allow it, and declares loading complete once the scene is in, every dependency that
// keeps the loading screen has unregistered and, when asked, the gameplay canvas is set.
//
// Register and Unregister are safe from any thread: their work goes through the main-thread
// dispatcher, so on the main thread it is done before the call returns and from another thread in
// the next frame. Everything else is for the main thread. The countdown and the scene load run on
// the SDK's routine host.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/core/Loading/LoadingInterface.h"

namespace engine {
class GameObject;
}

namespace ZRCore::Loading {

class LoadingManager {
public:
    struct LoadingDependency {
        float weight = 0.0f;                        // never below 0
        bool waitUntilUnregistered = false;         // the maximum loading time does not override it
        bool showLoadingUntilUnregistered = false;  // loading does not complete while it is unfinished
        bool completed = false;
        float progress = 0.0f;  // 0 to 1
    };

    // The key under which the game scene's own load keeps the loading screen.
    static constexpr const char* SCENE_LOADING_KEY = "SceneLoadingAsync";
    // Seconds the scene load keeps the loading screen after the engine reports it done.
    static constexpr float SCENE_LOADED_DELAY = 0.1f;

    // Without loading settings Initialise only waits a second, runs the before-scene-load step and
    // completes: no screen, no countdown, no scene load. The settings component is read until the
    // scene load replaces the boot scene.
    explicit LoadingManager(LoadingInterface* loadingInterface = nullptr,
                            std::function<void()> onBeforeSceneLoadedCallback = {});
    ~LoadingManager();
    LoadingManager(const LoadingManager&) = delete;
    LoadingManager& operator=(const LoadingManager&) = delete;

    // Starts the flow; once.
    void Initialise();

    // Registering a key again replaces its entry. Refused (logged) once loading has completed, and
    // after the scene was shown for a dependency that does not keep the loading screen.
    void Register(const std::string& key, float weight, bool waitUntilUnregistered, bool showLoadingUntilUnregistered);
    // Marks the entry completed; the entry stays in the table. An unknown key is logged.
    void Unregister(const std::string& key);
    // Clamped to 0..1; an unknown key is ignored.
    void SetProgress(const std::string& key, float progress);

    [[nodiscard]] bool IsLoaded() const noexcept { return m_hasLoaded; }
    [[nodiscard]] float Progress() const noexcept { return m_loadingProgress; }
    // Epoch milliseconds at the start of the loading countdown; -1 until then.
    [[nodiscard]] std::int64_t LoadingStartTimestamp() const noexcept { return m_loadingStartTimestamp; }

    [[nodiscard]] static ZRCore::Event<>& OnLoadingStarted();
    [[nodiscard]] static ZRCore::Event<float>& OnProgressUpdated();
    [[nodiscard]] static ZRCore::Event<>& OnMaxLoadingTimeExceeded();
    [[nodiscard]] static ZRCore::Event<>& OnLoadingCompleted();

private:
    void RegisterOnMainThread(const std::string& key, LoadingDependency dependency);
    void UnregisterOnMainThread(const std::string& key);
    [[nodiscard]] LoadingDependency* Find(const std::string& key);
    // Recomputes the weighted progress and announces a change.
    void UpdateProgress();

    engine::Routine TriggerLoadingEventsAfterBoot();
    void StartCountdown();
    // Seconds; 0 or less means no maximum.
    [[nodiscard]] float MaxLoadTimeSeconds() const;
    engine::Routine Countdown(float maxLoadTimeSeconds);
    void OnMaxTimeReached();
    void ShowSplashScreen();
    void ShowLoadingScreen();

    [[nodiscard]] bool ShouldShowLoadedScene() const;
    void CheckShowLoadedScene();
    engine::Routine LoadScene(std::string sceneName);
    [[nodiscard]] bool IsWaitingForGameplayCanvas() const;
    [[nodiscard]] bool IsLoadedSceneReady() const;
    void CompleteLoading();

    engine::Ref<LoadingInterface> m_loadingInterface;
    std::function<void()> m_onBeforeSceneLoadedCallback;
    // In registration order; entries are never removed.
    std::vector<std::pair<std::string, LoadingDependency>> m_loadingDependencies;
    bool m_hasLoadingStarted = false;
    bool m_maxLoadTimeReached = false;
    bool m_isShowingLoadedScene = false;  // the before-scene-load step is running
    bool m_hasShownLoadedScene = false;
    bool m_hasLoaded = false;
    bool m_gameSettingsReceived = false;
    bool m_gameLoadedAnalyticSent = false;
    // Taken at Initialise: the settings component goes with the boot scene.
    bool m_waitForGameplayCanvas = false;
    float m_loadingProgress = 0.0f;
    std::int64_t m_loadingStartTimestamp = -1;
    engine::Ref<engine::GameObject> m_loadingScreen;
    engine::Coroutine m_countdown;
    engine::Coroutine m_sceneLoad;
    engine::Coroutine m_bootDelay;
    ZRCore::Subscription m_gameSettingsUpdated;
    ZRCore::Subscription m_gameplayCanvasSet;
};

}  // namespace ZRCore::Loading
