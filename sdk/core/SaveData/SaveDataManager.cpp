/*
 * Takes the save buckets from registration through loading and key moves to saving, locally and
 * through a server component. One list owns the buckets and two maps point into it; AddBucket
 * fills all three together, and loading, moving, removing and saving walk the list in registration
 * order. Cloud work runs as routines started by the server component's callbacks, and these pass
 * it the same list and key map that Save does.
 */
#include "sdk/core/SaveData/SaveDataManager.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SaveData/BucketAds.h"
#include "sdk/core/SaveData/BucketAnalytics.h"
#include "sdk/core/SaveData/BucketAnalyticsProviderLocalStorage.h"
#include "sdk/core/SaveData/BucketAttribution.h"
#include "sdk/core/SaveData/BucketAudio.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/SaveData/BucketDebug.h"
#include "sdk/core/SaveData/BucketDevice.h"
#include "sdk/core/SaveData/BucketGDPR.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/BucketHaptic.h"
#include "sdk/core/SaveData/BucketRating.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/core/SaveData/RegisteredBucket.h"
#include "sdk/core/Umbrella.h"

namespace ZRCore::SaveData {

using Debugging::Debugger;

// This body runs before the members are destroyed, so every kept pointer is null by the time
// m_buckets frees its buckets.
SaveDataManager::~SaveDataManager() { ForgetRegisteredBuckets(); }

void SaveDataManager::Initialise(IDelegate* del, std::vector<ServerInterface*> serverInterfaces,
                                 IBucketRegistrar* marketInterface) {
    // Set before the Create methods run, since those read all three to find who else registers
    // buckets.
    m_delegate = del;
    m_serverInterfaces = std::move(serverInterfaces);
    m_marketInterface = marketInterface;

    // Opens the only window in which AddBucket accepts a bucket; the registrars below call back
    // into RegisterBucket while it is open.
    m_registering = true;
    CreateCoreBuckets();
    CreateProjectBuckets();
    m_registering = false;

    // Every bucket is registered before any is touched, so a key move may target a bucket
    // registered after its source and find it loaded.
    LoadBuckets();
    // Moves come before removals, so that a value can be carried to its new bucket before its old
    // key is dropped.
    TransferAnyDataBetweenBuckets();
    RemoveOldKeys();
    ConnectCloudSave();
}

// The order here is also the order of loading, key moves and saving: BucketDevice goes first, and
// a server component's buckets follow all of these.
void SaveDataManager::CreateCoreBuckets() {
    RegisterBucket<BucketDevice>();
    RegisterBucket<BucketUseStats>();
    RegisterBucket<BucketDebug>();
    RegisterBucket<BucketGameCore>();
    RegisterBucket<BucketCore>();
    RegisterBucket<BucketAds>();
    RegisterBucket<BucketGDPR>();
    RegisterBucket<BucketAudio>();
    RegisterBucket<BucketRating>();
    RegisterBucket<BucketHaptic>();
    RegisterBucket<BucketAnalyticsProviderLocalStorage>();
    RegisterBucket<BucketAnalytics>();
    RegisterBucket<BucketAttribution>();
    for (ServerInterface* server : m_serverInterfaces)
        if (server != nullptr) server->RegisterBuckets(*this);
    if (m_marketInterface != nullptr) m_marketInterface->RegisterBuckets(*this);
}

void SaveDataManager::CreateProjectBuckets() {
    if (m_delegate != nullptr) m_delegate->RegisterProjectBuckets(*this);
}

void SaveDataManager::TransferAnyDataBetweenBuckets() {
    for (const auto& bucket : m_buckets) bucket->TransferAnyKeysToAnotherBucket(*this);
}

void SaveDataManager::AddBucket(std::type_index type, std::unique_ptr<BucketBase> bucket) {
    // Both checks come before the first insertion, so a refused bucket leaves the list and the
    // maps as they were and is freed with its unique_ptr.
    const std::string_view key = bucket->GetBucketKey();
    // A bucket registered later would miss the one load and key move that every bucket has at start.
    if (!m_registering)
        throw InvalidOperationException(
            Format("Bucket '{0}' cannot be registered: buckets are registered only while the save data manager "
                   "initialises",
                   key));
    if (m_bucketDictionary.contains(type))
        throw ArgumentException(Format("Bucket '{0}' cannot be registered: its type is registered already", key));
    if (m_bucketDictionaryByKey.contains(key))
        throw ArgumentException(Format("Bucket '{0}' cannot be registered: its key is registered already", key));
    // The raw pointers are taken before the bucket is moved into the list. They stay valid as the
    // list grows, because only the unique_ptrs move, not the buckets.
    m_bucketDictionary.emplace(type, bucket.get());
    m_bucketDictionaryByKey.emplace(key, bucket.get());
    m_buckets.push_back(std::move(bucket));
}

void SaveDataManager::LoadBuckets() {
    for (const auto& bucket : m_buckets) {
        // One bad stored value must not stop the launch: the bucket starts empty, its stored text
        // copied aside. The player is told on the console even when the SDK's log is not shown.
        try {
            // Only a decode failure is caught, and the loop then goes on to the next bucket; any
            // other exception leaves Initialise.
            bucket->LoadFromDisk();
        } catch (const BucketDecodeException& exception) {
            const std::string message = Format("{0}; it starts empty", exception.what());
            Debugger::Error(message);
            engine::Debug::LogError(message);
        }
    }
}

void SaveDataManager::RemoveOldKeys() {
    for (const auto& bucket : m_buckets) bucket->RemoveAnyOldKeys(*this);
}

void SaveDataManager::ConnectCloudSave() {
    Debugger::Log("Initialising cloud save", SharedSystems::SAVE_DATA);
    // Takes the first match in list order: with null, one without remote buckets and two with
    // them, the third entry is chosen.
    const auto offering = std::ranges::find_if(
        m_serverInterfaces, [](const ServerInterface* server) { return server != nullptr && server->RemoteBuckets(); });
    if (offering == m_serverInterfaces.end()) return;
    // Set before the callbacks are registered, because both routines use it without a null check.
    // When no component offers cloud saving it stays null, which Save tests for. The callbacks
    // capture this, so the manager must still exist when they are called.
    m_loadSaveServerInterface = *offering;
    m_loadSaveServerInterface->RegisterInitialisationCallback([this] { RunOnRoutineHost(InitialiseFromServer()); });
    m_loadSaveServerInterface->RegisterRestoreCallback([this] { RunOnRoutineHost(RestoreFromServer()); });
}

void SaveDataManager::RunOnRoutineHost(engine::Routine routine) {
    // Without a host the routine is dropped here.
    if (auto* host = Utils::CoroutineHelper::Instance()) host->Run(std::move(routine));
}

namespace {

constexpr const char* INITIALISE_FROM_SERVER = "SaveDataManager.InitialiseFromServer";
constexpr const char* RESTORE_FROM_SERVER = "SaveDataManager.RestoreFromServer";

// Waits for a cloud operation; a component that started none counts as a failure.
engine::Routine WaitFor(std::shared_ptr<CloudSaveTask> task) {
    if (!task) co_return;
    // The lambda holds its own reference to the task, so the task lives until the wait ends even
    // if the component lets go of it.
    const auto done = [task] { return task->IsDone(); };
    co_await engine::WaitUntil{done};
}

// Meaningful only after WaitFor: a task still running has no error yet and would count as a
// success.
[[nodiscard]] bool Succeeded(const std::shared_ptr<CloudSaveTask>& task) { return task && !task->Error(); }

// Does nothing while there is no loading manager. Unregistering must use the same key, hence the
// shared constants.
void RegisterLoadingDependency(const char* key) {
    if (auto* loading = Umbrella::Loading()) loading->Register(key, 1.0f, false, false);
}

void UnregisterLoadingDependency(const char* key) {
    if (auto* loading = Umbrella::Loading()) loading->Unregister(key);
}

}  // namespace

engine::Routine SaveDataManager::InitialiseFromServer() {
    Debugger::Log("Cloud Save - Initialise from server", SharedSystems::SAVE_DATA);
    RegisterLoadingDependency(INITIALISE_FROM_SERVER);
    // The local state is sent and waited for before the load starts. The outcome of this save is
    // not looked at, so the load follows even a failed one.
    co_await WaitFor(m_loadSaveServerInterface->SaveOnCloudServer(m_buckets, m_bucketDictionaryByKey, true));
    // Kept in a variable because its outcome is read again after the wait.
    const auto load = m_loadSaveServerInterface->LoadFromCloudServer(m_buckets, m_bucketDictionaryByKey);
    co_await WaitFor(load);
    // A failed load leaves the dependency registered; loading does not wait for it.
    if (!Succeeded(load)) co_return;
    UnregisterLoadingDependency(INITIALISE_FROM_SERVER);
    BucketsUpdated().Invoke();
}

// Unlike the start-up routine, this one saves nothing first, and after a failure it still clears
// its dependency and raises BucketsUpdated. A listener therefore cannot take the event as proof
// that anything was restored.
engine::Routine SaveDataManager::RestoreFromServer() {
    Debugger::Log("Cloud Save - Restore from server", SharedSystems::SAVE_DATA);
    RegisterLoadingDependency(RESTORE_FROM_SERVER);
    const auto load = m_loadSaveServerInterface->LoadFromCloudServer(m_buckets, m_bucketDictionaryByKey);
    co_await WaitFor(load);
    if (!Succeeded(load)) {
        // Reading the error is valid here: a task that exists and did not succeed has one.
        const std::string message = load ? *load->Error() : "no operation was started";
        Debugger::Log("Cloud Save - Couldn't restore from server :" + message, SharedSystems::SAVE_DATA);
    }
    UnregisterLoadingDependency(RESTORE_FROM_SERVER);
    BucketsUpdated().Invoke();
}

// One event serves the whole process, built on first use; listeners stay subscribed when a manager
// is destroyed.
ZRCore::Event<>& SaveDataManager::BucketsUpdated() {
    static ZRCore::Event<> event;
    return event;
}

BucketBase* SaveDataManager::GetBucketForKey(std::string_view key) const {
    const auto found = m_bucketDictionaryByKey.find(key);
    return found == m_bucketDictionaryByKey.end() ? nullptr : found->second;
}

void SaveDataManager::Save() {
    // Pause and quit come through here too, so after DoNotSave neither the local store nor the
    // cloud is written by them.
    if (m_doNotSave) return;
    Debugger::Log("Saving data", SharedSystems::SAVE_DATA);
    for (const auto& bucket : m_buckets) bucket->SaveToDisk(false);
    // A failed commit is logged by the store and its changes stay pending for the next save.
    engine::PlayerPrefs::Save();
    // Started without waiting; its outcome, whatever it is, does not concern the local save.
    if (m_loadSaveServerInterface)
        [[maybe_unused]] const auto cloudSave =
            m_loadSaveServerInterface->SaveOnCloudServer(m_buckets, m_bucketDictionaryByKey, false);
}

void SaveDataManager::DoNotSave() noexcept { m_doNotSave = true; }

void SaveDataManager::DoOnApplicationPause(bool pause) {
    // Mobile systems may end a paused application without a quit call, so this can be the last
    // chance to write. Resuming writes nothing.
    if (pause) Save();
}

void SaveDataManager::DoOnApplicationQuit() {
    Debugger::Log("DoOnApplicationQuit", SharedSystems::SERVER);
    Save();
}

void SaveDataManager::DeleteAll() {
    if (!engine::Application::isPlaying()) {
        // This also clears preferences that belong to no bucket.
        engine::PlayerPrefs::DeleteAll();
        return;
    }
    // The stored texts change only with the next Save; once DoNotSave has been called, they stay
    // as they were.
    for (const auto& bucket : m_buckets) bucket->DeleteAll();
}

}  // namespace ZRCore::SaveData
