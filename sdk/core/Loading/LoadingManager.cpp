#include "sdk/core/Loading/LoadingManager.h"

#include <algorithm>

#include "platform/engine/Format.h"
#include "platform/engine/Mathf.h"
#include "sdk/core/Utils/ActionsDispatcher.h"
#include "sdk/services/Debugging/Debugger.h"
#include "sdk/services/Debugging/SharedSystems.h"

namespace ZRCore::Loading {

namespace {
using ZRCore::Debugging::Debugger;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::LOADING); }
}  // namespace

void LoadingManager::Register(const std::string& key, float weight, bool waitUntilUnregistered,
                              bool showLoadingUntilUnregistered) {
    const LoadingDependency dependency{std::max(weight, 0.0f), waitUntilUnregistered, showLoadingUntilUnregistered};
    Utils::ActionsDispatcher::RunOnMainThread([this, key, dependency] { RegisterOnMainThread(key, dependency); });
}

void LoadingManager::Unregister(const std::string& key) {
    Utils::ActionsDispatcher::RunOnMainThread([this, key] { UnregisterOnMainThread(key); });
}

void LoadingManager::SetProgress(const std::string& key, float progress) {
    LoadingDependency* dependency = Find(key);
    if (!dependency) return;
    dependency->progress = engine::Mathf::Clamp01(progress);
    UpdateProgress();
}

void LoadingManager::RegisterOnMainThread(const std::string& key, LoadingDependency dependency) {
    Log(ZRCore::Format("Registering object: '{0}', weight '{1}', waitUntilUnregistered {2}, "
                       "showLoadingUntilUnregistered: {3}",
                       key, dependency.weight, dependency.waitUntilUnregistered,
                       dependency.showLoadingUntilUnregistered));
    if (m_hasLoadingStarted) {
        if (m_hasLoaded) {
            Debugger::Error(ZRCore::Format("LOADING :: Register object '{0}' - Trying to register an object after "
                                           "loading has been completed.",
                                           key));
            return;
        }
        if (m_hasShownLoadedScene && !dependency.showLoadingUntilUnregistered) {
            Debugger::Error(ZRCore::Format("LOADING :: Register object '{0}' - Trying to register an object after "
                                           "the scene has loaded. Use the {1} flag.",
                                           key, "showLoadingUntilUnregistered"));
            return;
        }
    }
    if (LoadingDependency* existing = Find(key))
        *existing = dependency;
    else
        m_loadingDependencies.emplace_back(key, dependency);
}

void LoadingManager::UnregisterOnMainThread(const std::string& key) {
    Log(ZRCore::Format("Unregistering object '{0}'", key));
    LoadingDependency* dependency = Find(key);
    if (!dependency) {
        Debugger::Error(ZRCore::Format(
            "LOADING :: Unregister object '{0}' - Trying to unregister an object that is not registered.", key));
        return;
    }
    dependency->completed = true;
    dependency->progress = 1.0f;
    UpdateProgress();
}

LoadingManager::LoadingDependency* LoadingManager::Find(const std::string& key) {
    const auto found = std::find_if(m_loadingDependencies.begin(), m_loadingDependencies.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    return found == m_loadingDependencies.end() ? nullptr : &found->second;
}

void LoadingManager::UpdateProgress() {
    float weighted = 0.0f;
    float weights = 0.0f;
    for (const auto& [key, dependency] : m_loadingDependencies) {
        weighted += dependency.progress * dependency.weight;
        weights += dependency.weight;
    }
    const float progress = weights > 0.0f ? weighted / weights : 0.0f;
    if (engine::Mathf::Approximately(progress, m_loadingProgress)) return;
    m_loadingProgress = progress;
    Log(ZRCore::Format("Loading progress updated: {0:F1}%", progress * 100.0f));
    OnProgressUpdated().Invoke(progress);
}

ZRCore::Event<>& LoadingManager::OnLoadingStarted() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<float>& LoadingManager::OnProgressUpdated() {
    static ZRCore::Event<float> event;
    return event;
}

ZRCore::Event<>& LoadingManager::OnMaxLoadingTimeExceeded() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& LoadingManager::OnLoadingCompleted() {
    static ZRCore::Event<> event;
    return event;
}

}  // namespace ZRCore::Loading
