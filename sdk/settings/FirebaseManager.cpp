/*
 * Brings up the Firebase services and keeps crash reports annotated with the state of the app. The
 * constructor subscribes to level, ad and log events, then starts an asynchronous dependency
 * check. On success the default app is created, crash reporting starts, and only then is the
 * initialised flag raised and the event sent. Log lines are dropped until that flag is set, and
 * keys are not written until collection is enabled. Later events lead to SetKeysAndValues, which
 * refreshes the keys together.
 */
#include "sdk/settings/FirebaseManager.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Format.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/vendors/remoteconfig/App.h"
#include "platform/vendors/remoteconfig/CrashReporter.h"
#include "sdk/ads/providers/AdsProviderBase.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/services/Device/VendorID.h"

namespace ZRFirebase {
namespace {

using vendors::remoteconfig::CrashReporter;
using vendors::remoteconfig::DependencyStatus;
using ZRCore::Umbrella;
using ZRCore::Debugging::Debugger;
using ProgressManagerAccess = Umbrella::GameCoreAccess::ProgressManagerAccess;

void SetCustomKey(std::string_view key, std::optional<std::string> value) {
    CrashReporter::SetCustomKey(std::string(key), std::move(value));
}

// Null when the facade has no game-core part, so callers check the result before use.
[[nodiscard]] ProgressManagerAccess* Progress() {
    Umbrella::GameCoreAccess* gameCore = Umbrella::GameCore();
    return gameCore ? gameCore->ProgressManager() : nullptr;
}

// None without the facade's game-core part.
template <int (ProgressManagerAccess::*Index)() const>
[[nodiscard]] std::optional<std::string> ProgressIndexText() {
    // Index is a member pointer fixed at compile time, which lets one body serve both the level
    // and the stage.
    ProgressManagerAccess* progress = Progress();
    if (!progress) return std::nullopt;
    return ZRCore::ToString((progress->*Index)());
}

// "null" when no provider reports a status or there is no ads part.
[[nodiscard]] std::optional<std::string> WaterfallStatusJson() {
    Umbrella::AdsAccess* ads = Umbrella::Ads();
    std::optional<ZRCore::Utils::JsonObject> table = ads ? ads->GetProvidersWaterfallStatus() : std::nullopt;
    const ZRCore::Utils::JsonValue value = table ? ZRCore::Utils::JsonValue(std::move(*table)) : nullptr;
    return ZRCore::Utils::JsonSerializer::JsonEncode(value);
}

void WriteTimeSinceStartUp() {
    SetCustomKey(FirebaseManager::TIME_SINCE_STARTUP, ZRCore::ToString(engine::Time::realtimeSinceStartup()));
}

}  // namespace

// Static because LogMessage is subscribed as a plain function and has no manager to ask.
engine::PerRun<bool> FirebaseManager::s_isInitialized;

bool FirebaseManager::IsInitialized() noexcept { return s_isInitialized.Get(); }

// m_owner is a shared cell that holds this. Asynchronous callbacks copy the shared pointer instead
// of capturing this, so the cell outlives the manager and can tell them that it is gone.
FirebaseManager::FirebaseManager() : m_owner(std::make_shared<FirebaseManager*>(this)) {
    engine::Application::SetTargetFrameRate(engine::Screen::currentRefreshRate());
    m_levelCompleted = ZRGameCore::Events::GameCoreEvents::LevelCompleted().Subscribe([this] { OnLevelCompleted(); });
    SubscribeAdStatus();
    m_logLines = Debugger::LineWritten().Subscribe(&LogMessage);
    // Comes last, so the subscriptions are in place before the dependency check can call back.
    InitializeFirebase();
}

// Clears the cell rather than releasing it, because pending callbacks may still share it and test
// for null.
FirebaseManager::~FirebaseManager() { *m_owner = nullptr; }

ZRCore::Event<bool>& FirebaseManager::OnFirebaseInitialisedEvent() {
    // Created on first use, so a listener can subscribe before any manager exists.
    static ZRCore::Event<bool> s_event;
    return s_event;
}

void FirebaseManager::LogMessage(const std::string& text) {
    // A line that arrives before initialisation is dropped, not queued.
    if (IsInitialized()) CrashReporter::Log(text);
}

void FirebaseManager::LogException(const std::exception& exception) {
    if (IsInitialized()) CrashReporter::LogException(exception);
}

void FirebaseManager::DoOnApplicationPause(bool paused) {
    // Stored first, because SetKeysAndValues reads it for APP_IN_BACKGROUND.
    m_isApplicationPaused = paused;
    SetKeysAndValues();
}

void FirebaseManager::SetAdStatus(std::string adType) {
    m_currentAdType = std::move(adType);
    SetKeysAndValues();
}

void FirebaseManager::SubscribeAdStatus() {
    using ZRAds::Ads::AdsProviderBase;
    using ZRAds::Ads::CoreAdImpressionData;
    m_adStatus.push_back(AdsProviderBase::OnInterstitialAdStartedEvent().Subscribe(
        [this](const CoreAdImpressionData&) { SetAdStatusAndLog("Interstitial", "Interstitial Ad started."); }));
    m_adStatus.push_back(AdsProviderBase::OnRewardedVideoAdStartedEvent().Subscribe(
        [this](const CoreAdImpressionData&) { SetAdStatusAndLog("Reward", "Rewarded video ad started."); }));
    m_adStatus.push_back(
        AdsProviderBase::OnInterstitialAdFinishedEvent().Subscribe([this](const std::optional<std::string>& adUnit) {
            // The ad unit may be absent; the message then ends after "Ad unit ".
            SetAdStatusAndLog("None", "Interstitial ad finished for Ad unit " + adUnit.value_or(""));
        }));
    m_adStatus.push_back(AdsProviderBase::OnRewardedVideoAdRewardedEvent().Subscribe(
        [this] { SetAdStatusAndLog("None", "Rewarded video ad finished"); }));
}

void FirebaseManager::SetAdStatusAndLog(std::string adType, const std::string& message) {
    SetAdStatus(std::move(adType));
    LogMessage(message);
}

void FirebaseManager::InitializeFirebase() {
    // One attempt per manager: the mark is not cleared on failure, so a further call does not
    // repeat the check.
    if (m_initialisationStarted) return;
    m_initialisationStarted = true;
    vendors::remoteconfig::App::CheckDependenciesAsync().ContinueOnMainThread([owner = m_owner](const auto& check) {
        FirebaseManager* self = *owner;
        if (!self) return;
        // A check that ends without a result counts as UnknownError and takes the failure path.
        const DependencyStatus status = check.Result().value_or(DependencyStatus::UnknownError);
        if (status == DependencyStatus::Available) {
            self->OnServicesAvailable();
            return;
        }
        Debugger::Error(ZRCore::Format("Could not resolve all Firebase dependencies: {0}",
                                       vendors::remoteconfig::DependencyStatusName(status)));
        // Listeners hear about failure too, through false; the initialised flag is not raised.
        OnFirebaseInitialisedEvent().Invoke(false);
    });
}

void FirebaseManager::OnServicesAvailable() {
    // The services run under their default app, which must exist before crash reporting starts.
    vendors::remoteconfig::App::DefaultInstance();
    Debugger::Log("Firebase Initialised", SharedSystems::FIREBASE);
    StartCrashReporting();
    // Raised before the event, so a listener that logs at once already gets through the check in
    // LogMessage.
    s_isInitialized.Get() = true;
    OnFirebaseInitialisedEvent().Invoke(true);
}

void FirebaseManager::StartCrashReporting() {
    CrashReporter::SetCollectionEnabled(true);
    Umbrella::CoreAccess* core = Umbrella::Core();
    // Without a core part or an install id, the user id is an empty string.
    CrashReporter::SetUserId(core ? core->GetInstallID().value_or("") : "");
    SetKeysAndValues();
    m_firebaseRevenueImpression.InitFirebaseRevenueImpression();
    // The owner is tested again, since the manager may be destroyed between queueing this action
    // and running it.
    ZRCore::Utils::ActionsDispatcher::RunOnMainThread([owner = m_owner] {
        FirebaseManager* self = *owner;
        if (!self) return;
        // Must be set before the routine is run, because the routine dereferences it at its first
        // wait and reuses it on every turn.
        self->m_timeSinceStartUpdateYieldInstruction = engine::WaitForSecondsRealtime{TIME_SINCE_START_UPDATE_INTERVAL};
        if (ZRCore::Utils::CoroutineHelper* host = ZRCore::Utils::CoroutineHelper::Instance())
            host->Run(UpdateTimeSinceStartUp(owner));
    });
}

// Takes the owner by value so that the coroutine frame holds its own share of the cell; a
// reference could dangle after the first suspension.
engine::Routine FirebaseManager::UpdateTimeSinceStartUp(Owner owner) {
    // Tested again after each wait, so the loop ends once the destructor has cleared the cell.
    while (*owner) {
        WriteTimeSinceStartUp();
        co_await *(*owner)->m_timeSinceStartUpdateYieldInstruction;
    }
}

void FirebaseManager::SetKeysAndValues() const {
    // Crash reporting enables collection before it writes the first keys.
    if (!CrashReporter::IsCollectionEnabled()) return;
    WriteTimeSinceStartUp();
    SetCustomKey(CURRENT_AD_TYPE, m_currentAdType);
    SetCustomKey(APP_IN_BACKGROUND, ZRCore::ToString(m_isApplicationPaused));
    SetCustomKey(DEVICE_ID, ZRCore::Utils::VendorID::get());
    // The analytics manager keeps no session ids yet: both keys are written as none.
    SetCustomKey(APP_SESSION_ID, std::nullopt);
    SetCustomKey(GAME_SESSION_ID, std::nullopt);
    // Level and stage are written as none, not as 0, when there is no progress manager.
    SetCustomKey(LEVEL, ProgressIndexText<&ProgressManagerAccess::GetCurrentLevel>());
    SetCustomKey(STAGE, ProgressIndexText<&ProgressManagerAccess::GetCurrentStage>());
    // An empty text is not written, which leaves any earlier value of this key in place.
    if (std::optional<std::string> waterfall = WaterfallStatusJson(); waterfall && !waterfall->empty())
        SetCustomKey(WATERFALL_STATUS, std::move(waterfall));
}

void FirebaseManager::OnLevelCompleted() const {
    // The progress manager has already moved on to the next level.
    const ProgressManagerAccess* progress = Progress();
    // If the manager now reports level 8, the log line says 7, while the LEVEL key refreshed below
    // becomes 8. Without a progress manager the result is 0 - 1 = -1.
    const int completedLevel = (progress ? progress->GetCurrentLevel() : 0) - 1;
    LogMessage(ZRCore::Format("User completed level {0}", completedLevel));
    SetKeysAndValues();
}

}  // namespace ZRFirebase
