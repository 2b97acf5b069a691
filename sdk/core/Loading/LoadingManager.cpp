/*
 * Holds the loading screen over a list of keyed dependencies and decides when the game scene may
 * load and when the screen may go. An Unregister or the end of the countdown leads to
 * CheckShowLoadedScene, which runs the before-scene callback and starts the scene load once. From
 * then on an Unregister or the gameplay canvas event completes the loading, as soon as
 * IsLoadedSceneReady agrees. The scene load is itself a dependency, so it passes through the same
 * checks. Without loading settings this is skipped and a fixed delay completes the loading.
 */
#include "sdk/core/Loading/LoadingManager.h"

#include <algorithm>
#include <memory>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/analytics/Events/GameLoadedSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/UI/SplashScreenUI.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/settings/GameSettingsEvents.h"

namespace ZRCore::Loading {

namespace {
using Utils::CoroutineHelper;
using ZRCore::Debugging::Debugger;

// The boot count above which the remote maximum loading time applies; the current boot is counted.
constexpr int FIRST_BOOTS = 2;
// Without core settings on a later boot.
constexpr float DEFAULT_SUBSEQUENT_BOOT_SECONDS = 1.0f;
// The longest frame the countdown counts, so that slow frames stretch the real time.
constexpr float MAX_COUNTED_FRAME = 1.0f / 30.0f;
// Without loading settings, the loading completes this long after the boot.
constexpr float BOOT_DELAY_SECONDS = 1.0f;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::LOADING); }

// 0 without usage statistics.
int NumberOfBoots() {
    const auto* core = Umbrella::Core();
    const auto* stats = core ? core->GetUseStats() : nullptr;
    return stats ? stats->GetNumberOfBoots() : 0;
}

// Without a host the routine does not run and the caller gets an empty handle.
engine::Coroutine RunOnHost(engine::Routine routine) {
    CoroutineHelper* host = CoroutineHelper::Instance();
    return host ? host->Run(std::move(routine)) : engine::Coroutine{};
}

void StopOnHost(engine::Coroutine& routine) {
    // Exist is asked before Instance, so that stopping a routine does not rely on a host that is
    // already gone, as can happen when the destructor runs late.
    if (routine.IsValid() && CoroutineHelper::Exist()) CoroutineHelper::Instance()->Stop(routine);
    routine = {};
}
}  // namespace

LoadingManager::LoadingManager(LoadingInterface* loadingInterface, std::function<void()> onBeforeSceneLoadedCallback)
    : m_loadingInterface(loadingInterface), m_onBeforeSceneLoadedCallback(std::move(onBeforeSceneLoadedCallback)) {}

// The routines run on the shared host and use this object's members, so they must not outlive it.
LoadingManager::~LoadingManager() {
    StopOnHost(m_bootDelay);
    StopOnHost(m_countdown);
    StopOnHost(m_sceneLoad);
}

void LoadingManager::Initialise() {
    if (!m_loadingInterface) {
        // The started flag stays false on this path, so an Unregister only moves the progress, and
        // the delay completes the loading whatever is still registered.
        m_bootDelay = RunOnHost(TriggerLoadingEventsAfterBoot());
        return;
    }
    m_hasLoadingStarted = true;
    m_waitForGameplayCanvas = m_loadingInterface->waitForGameplayCanvas;
    m_gameSettingsUpdated =
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { m_gameSettingsReceived = true; });
    // Nothing is checked here: the first decision to load the scene comes from an Unregister or
    // from the end of this countdown.
    StartCountdown();
    ShowSplashScreen();
    ShowLoadingScreen();
}

void LoadingManager::Register(const std::string& key, float weight, bool waitUntilUnregistered,
                              bool showLoadingUntilUnregistered) {
    // A negative weight would distort the average in UpdateProgress. A dependency of weight 0 adds
    // nothing to the progress but must still be unregistered like the others.
    const LoadingDependency dependency{std::max(weight, 0.0f), waitUntilUnregistered, showLoadingUntilUnregistered};
    // Key and dependency are captured by value, so the action does not depend on the caller's
    // arguments.
    Utils::ActionsDispatcher::RunOnMainThread([this, key, dependency] { RegisterOnMainThread(key, dependency); });
}

void LoadingManager::Unregister(const std::string& key) {
    Utils::ActionsDispatcher::RunOnMainThread([this, key] { UnregisterOnMainThread(key); });
}

// Changes the progress only. A dependency at 1.0 still counts as open until it is unregistered,
// and an unknown key is ignored without a log. The list is touched directly, without the
// dispatcher, so this belongs on the main thread.
void LoadingManager::SetProgress(const std::string& key, float progress) {
    LoadingDependency* dependency = Find(key);
    if (!dependency) return;
    dependency->progress = engine::Mathf::Clamp01(progress);
    UpdateProgress();
}

void LoadingManager::RegisterOnMainThread(const std::string& key, LoadingDependency dependency) {
    Log(ZRCore::Format(
        "Registering object: '{0}', weight '{1}', waitUntilUnregistered {2}, "
        "showLoadingUntilUnregistered: {3}",
        key, dependency.weight, dependency.waitUntilUnregistered, dependency.showLoadingUntilUnregistered));
    // Before the start every registration is accepted. Once the scene has been shown only a
    // dependency that keeps the loading screen can still hold something back, and after completion
    // none can.
    if (m_hasLoadingStarted) {
        if (m_hasLoaded) {
            Debugger::Error(
                ZRCore::Format("LOADING :: Register object '{0}' - Trying to register an object after "
                               "loading has been completed.",
                               key));
            return;
        }
        if (m_hasShownLoadedScene && !dependency.showLoadingUntilUnregistered) {
            Debugger::Error(
                ZRCore::Format("LOADING :: Register object '{0}' - Trying to register an object after "
                               "the scene has loaded. Use the {1} flag.",
                               key, "showLoadingUntilUnregistered"));
            return;
        }
    }
    // Registering a key again replaces its whole entry, including progress and completion, so the
    // key does not appear twice in the average.
    if (LoadingDependency* existing = Find(key))
        *existing = dependency;
    else
        m_loadingDependencies.emplace_back(key, dependency);
    UpdateProgress();
}

void LoadingManager::UnregisterOnMainThread(const std::string& key) {
    Log(ZRCore::Format("Unregistering object '{0}'", key));
    LoadingDependency* dependency = Find(key);
    if (!dependency) {
        Debugger::Error(ZRCore::Format(
            "LOADING :: Unregister object '{0}' - Trying to unregister an object that is not registered.", key));
        return;
    }
    // The entry stays in the list as completed, so its weight keeps counting and the progress does
    // not drop. A second Unregister of the same key therefore finds it and logs no error.
    dependency->completed = true;
    dependency->progress = 1.0f;
    UpdateProgress();
    if (!m_hasLoadingStarted) return;
    CheckShowLoadedScene();
    // Covers a scene that was shown earlier and waited for this key. If the check above has just
    // completed the loading, m_hasLoaded makes this false and it does not complete twice.
    if (IsLoadedSceneReady()) CompleteLoading();
}

LoadingManager::LoadingDependency* LoadingManager::Find(const std::string& key) {
    const auto found = std::find_if(m_loadingDependencies.begin(), m_loadingDependencies.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    return found == m_loadingDependencies.end() ? nullptr : &found->second;
}

// The progress is the weighted average over the list: weights 1 and 3 at progress 1.0 and 0.5 give
// 2.5 / 4 = 0.625. It can fall when a new dependency joins. An unchanged value raises no event,
// and a total weight of 0 counts as progress 0.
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

engine::Routine LoadingManager::TriggerLoadingEventsAfterBoot() {
    co_await engine::WaitForSeconds{BOOT_DELAY_SECONDS};
    m_bootDelay = {};
    Log(ZRCore::Format("Loading completed with a {0} delay after boot", BOOT_DELAY_SECONDS));
    if (m_onBeforeSceneLoadedCallback) m_onBeforeSceneLoadedCallback();
    CompleteLoading();
}

void LoadingManager::StartCountdown() {
    m_loadingStartTimestamp = Utils::TimeUtils::GetEpochTimeMills();
    const float maxLoadTimeSeconds = MaxLoadTimeSeconds();
    Log(ZRCore::Format("Max loading time: {0}s", maxLoadTimeSeconds));
    // No maximum: loading waits for every dependency.
    if (maxLoadTimeSeconds > 0.0f) m_countdown = RunOnHost(Countdown(maxLoadTimeSeconds));
}

// Boot counts 0 and 1 take the scene's limit, and 0 also stands for missing statistics. From 2 on
// the limit comes from the core settings in milliseconds, so 2500 becomes 2.5 s; a result of 0 or
// less starts no countdown.
float LoadingManager::MaxLoadTimeSeconds() const {
    if (NumberOfBoots() < FIRST_BOOTS) return m_loadingInterface->maxLoadTimeFirstBootSeconds;
    const auto coreSettings = Umbrella::GameSettingsAccess::PublishedCoreSettings();
    if (!coreSettings) return DEFAULT_SUBSEQUENT_BOOT_SECONDS;
    return static_cast<float>(coreSettings->GameCore().TimeoutOnSubsequentBoots()) * 0.001f;
}

// Runs on unscaled time, so a changed time scale does not affect it. Each frame counts for at most
// 1/30 s: a 10 s limit takes at least about 300 frames, which at 0.1 s per frame is some 30 s of
// real time.
engine::Routine LoadingManager::Countdown(float maxLoadTimeSeconds) {
    float remaining = maxLoadTimeSeconds;
    while (remaining > 0.0f) {
        co_await engine::NextFrame{};
        remaining -= std::min(engine::Time::unscaledDeltaTime(), MAX_COUNTED_FRAME);
    }
    // Cleared first because OnMaxTimeReached can lead to StopOnHost(m_countdown), which would
    // otherwise be asked to stop the routine that is running it.
    m_countdown = {};
    OnMaxTimeReached();
}

void LoadingManager::OnMaxTimeReached() {
    Log("Max loading time has been reached");
    m_maxLoadTimeReached = true;
    // The check comes before the event, so listeners run after the scene load has been started, if
    // it could be.
    CheckShowLoadedScene();
    OnMaxLoadingTimeExceeded().Invoke();
}

void LoadingManager::ShowSplashScreen() {
    if (!m_loadingInterface->splashScreenPrefab) return;
    Log("Showing splash screen");
    if (auto* splash = UI::PopUpBase::ShowPopup<UI::SplashScreenUI>(m_loadingInterface->splashScreenPrefab))
        splash->StartSplash(m_loadingInterface->splashScreenDurationSeconds);
}

void LoadingManager::ShowLoadingScreen() {
    if (!m_loadingInterface->loadingScreenPrefab) return;
    Log("Showing loading screen");
    const auto* core = Umbrella::Core();
    engine::ui::Canvas* canvas = core ? core->GetCoreCanvas() : nullptr;
    m_loadingScreen =
        engine::Object::Instantiate(m_loadingInterface->loadingScreenPrefab, canvas ? canvas->transform() : nullptr);
    if (m_loadingScreen) m_loadingScreen->transform()->SetAsLastSibling();
    OnLoadingStarted().Invoke();
}

// An empty list counts as all completed. Once the time is up, open dependencies no longer matter
// unless they set waitUntilUnregistered: with A completed and B open, the scene is shown if B
// lacks that flag and held back if B has it.
bool LoadingManager::ShouldShowLoadedScene() const {
    const bool allDependenciesCompleted =
        std::ranges::all_of(m_loadingDependencies, [](const auto& entry) { return entry.second.completed; });
    const bool waitingForUnregisteredDependencies = std::ranges::any_of(m_loadingDependencies, [](const auto& entry) {
        return !entry.second.completed && entry.second.waitUntilUnregistered;
    });
    Log(ZRCore::Format(
        "ShouldShowLoadedScene(), allDependenciesCompleted: {0}, maxLoadTimeReached: {1}, "
        "waitingForUnregisteredDependencies: {2}, hasShownLoadedScene: {3}",
        allDependenciesCompleted, m_maxLoadTimeReached, waitingForUnregisteredDependencies, m_hasShownLoadedScene));
    return !m_hasShownLoadedScene &&
           (allDependenciesCompleted || (m_maxLoadTimeReached && !waitingForUnregisteredDependencies));
}

void LoadingManager::CheckShowLoadedScene() {
    // The before-scene-load step may itself unregister a dependency; it must not run twice.
    if (m_isShowingLoadedScene || !ShouldShowLoadedScene()) return;
    m_isShowingLoadedScene = true;
    if (m_onBeforeSceneLoadedCallback) m_onBeforeSceneLoadedCallback();
    m_isShowingLoadedScene = false;
    if (m_loadingInterface && !m_loadingInterface->sceneToLoad.empty())
        m_sceneLoad = RunOnHost(LoadScene(m_loadingInterface->sceneToLoad));
    // Set only after the callback, so an Unregister made inside it cannot complete the loading:
    // IsLoadedSceneReady needs this flag.
    m_hasShownLoadedScene = true;
    // The limit has no further use once the scene is shown, and a later expiry would still raise
    // the max-time event.
    StopOnHost(m_countdown);
    if (IsLoadedSceneReady()) {
        CompleteLoading();
        return;
    }
    Log("Waiting for loaded scene to get ready");
    // A canvas set while a dependency still keeps the screen changes nothing here; the Unregister
    // of that dependency then completes the loading.
    m_gameplayCanvasSet = Events::CoreEvents::OnGameplayCanvasSet().Subscribe([this] {
        if (IsLoadedSceneReady()) CompleteLoading();
    });
}

// The name is taken by value so that it lives in the coroutine across its suspensions.
engine::Routine LoadingManager::LoadScene(std::string sceneName) {
    // Registered with showLoadingUntilUnregistered, so the loading screen stays up until the
    // Unregister at the end of this routine.
    Register(SCENE_LOADING_KEY, 1.0f, false, true);
    Log("Loading scene: " + sceneName);
    // An unknown scene is logged by the engine; the loading screen is released all the same.
    if (const auto operation = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single))
        co_await operation;
    co_await engine::WaitForSeconds{SCENE_LOADED_DELAY};
    // The handle is cleared before Unregister, since that can complete the loading and run its
    // listeners while this routine is still on the stack.
    m_sceneLoad = {};
    Unregister(SCENE_LOADING_KEY);
}

bool LoadingManager::IsWaitingForGameplayCanvas() const {
    const auto* core = Umbrella::Core();
    // A missing core counts as a missing canvas, so loading goes on waiting.
    return m_waitForGameplayCanvas && !(core && core->GetGameplayCanvas());
}

// Only showLoadingUntilUnregistered matters at this stage: a dependency passed over when the time
// ran out does not hold the screen. m_hasLoaded makes the answer false for good after completion.
bool LoadingManager::IsLoadedSceneReady() const {
    const bool keepsLoadingScreen = std::ranges::any_of(m_loadingDependencies, [](const auto& entry) {
        return !entry.second.completed && entry.second.showLoadingUntilUnregistered;
    });
    return !IsWaitingForGameplayCanvas() && !keepsLoadingScreen && m_hasShownLoadedScene && !m_hasLoaded;
}

void LoadingManager::CompleteLoading() {
    Log("Loading is completed");
    // Ends the wait for the canvas, so a gameplay canvas set later does not come back here.
    m_gameplayCanvasSet.Reset();
    if (m_loadingScreen) engine::Object::Destroy(m_loadingScreen.Get());
    if (!m_gameLoadedAnalyticSent) {
        // Sent at most once per manager, with the boot count and whether a settings update arrived
        // after Initialise subscribed to it.
        m_gameLoadedAnalyticSent = true;
        if (auto* analytics = Umbrella::Analytics())
            analytics->AddEvent(
                std::make_unique<ZRAnalytics::Analytics::GameLoadedSchema>(NumberOfBoots(), m_gameSettingsReceived));
    }
    // Set before the event, so a listener that registers or unregisters a key already meets the
    // completed state.
    m_hasLoaded = true;
    OnLoadingCompleted().Invoke();
}

// The four events are function-local statics: each is created on first use and shared by all
// managers, so listeners may subscribe before a manager exists.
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
