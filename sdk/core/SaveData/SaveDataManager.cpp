#include "sdk/core/SaveData/SaveDataManager.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "platform/engine/PlayerPrefs.h"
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
#include "sdk/services/Debugging/Debugger.h"
#include "sdk/services/Debugging/SharedSystems.h"

namespace ZRCore::SaveData {

using Debugging::Debugger;

void SaveDataManager::Initialise(IDelegate* del, std::vector<IBucketRegistrar*> serverInterfaces,
                                 IBucketRegistrar* marketInterface) {
    m_delegate = del;
    m_serverInterfaces = std::move(serverInterfaces);
    m_marketInterface = marketInterface;

    m_registering = true;
    CreateCoreBuckets();
    CreateProjectBuckets();
    m_registering = false;

    // Every bucket is registered before any is touched, so a key move may target a bucket
    // registered after its source and find it loaded.
    LoadBuckets();
    TransferAnyDataBetweenBuckets();
    RemoveOldKeys();
}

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
    for (IBucketRegistrar* server : m_serverInterfaces)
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
    const std::string_view key = bucket->GetBucketKey();
    if (!m_registering)
        throw InvalidOperationException(
            Format("Bucket '{0}' cannot be registered: buckets are registered only while the save data manager "
                   "initialises",
                   key));
    if (m_bucketDictionary.contains(type))
        throw ArgumentException(Format("Bucket '{0}' cannot be registered: its type is registered already", key));
    if (m_bucketDictionaryByKey.contains(key))
        throw ArgumentException(Format("Bucket '{0}' cannot be registered: its key is registered already", key));
    m_bucketDictionary.emplace(type, bucket.get());
    m_bucketDictionaryByKey.emplace(key, bucket.get());
    m_buckets.push_back(std::move(bucket));
}

void SaveDataManager::LoadBuckets() {
    for (const auto& bucket : m_buckets) {
        // One bad stored value must not stop the launch: the bucket starts empty, and since
        // loading leaves it unchanged, saves keep the stored text until the bucket is written.
        try {
            bucket->LoadFromDisk();
        } catch (const BucketDecodeException& exception) {
            Debugger::Error(
                Format("{0}; it starts empty and its stored text is kept until it changes", exception.what()));
        }
    }
}

void SaveDataManager::RemoveOldKeys() {
    for (const auto& bucket : m_buckets) bucket->RemoveAnyOldKeys(*this);
}

BucketBase* SaveDataManager::GetBucketForKey(std::string_view key) const {
    const auto found = m_bucketDictionaryByKey.find(key);
    return found == m_bucketDictionaryByKey.end() ? nullptr : found->second;
}

void SaveDataManager::Save() {
    if (m_doNotSave) return;
    Debugger::Log("Saving data", SharedSystems::SAVE_DATA);
    for (const auto& bucket : m_buckets) bucket->SaveToDisk(false);
    // A failed commit is logged by the store and its changes stay pending for the next save.
    engine::PlayerPrefs::Save();
}

void SaveDataManager::DoNotSave() noexcept { m_doNotSave = true; }

void SaveDataManager::DoOnApplicationPause(bool pause) {
    if (pause) Save();
}

void SaveDataManager::DoOnApplicationQuit() {
    Debugger::Log("DoOnApplicationQuit", SharedSystems::SERVER);
    Save();
}

void SaveDataManager::DeleteAll() {
    if (!engine::Application::isPlaying()) {
        engine::PlayerPrefs::DeleteAll();
        return;
    }
    for (const auto& bucket : m_buckets) bucket->DeleteAll();
}

}  // namespace ZRCore::SaveData
