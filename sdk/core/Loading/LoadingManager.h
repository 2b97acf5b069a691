#pragma once
// Decides when the boot phase ends. Any part of the system registers itself as a loading
// dependency under a text key with a weight and two flags; the manager reports the weighted
// progress of the dependencies and, once they allow it, loads the game scene and declares loading
// complete.
//
// Register and Unregister are safe from any thread: their work goes through the main-thread
// dispatcher, so on the main thread it is done before the call returns and from another thread in
// the next frame. Everything else is for the main thread.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"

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

    // Registering a key again replaces its entry. Refused (logged) once loading has completed, and
    // after the scene was shown for a dependency that does not keep the loading screen.
    void Register(const std::string& key, float weight, bool waitUntilUnregistered,
                  bool showLoadingUntilUnregistered);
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

    // In registration order; entries are never removed.
    std::vector<std::pair<std::string, LoadingDependency>> m_loadingDependencies;
    bool m_hasLoadingStarted = false;
    bool m_hasShownLoadedScene = false;
    bool m_hasLoaded = false;
    float m_loadingProgress = 0.0f;
    std::int64_t m_loadingStartTimestamp = -1;
};

}  // namespace ZRCore::Loading
