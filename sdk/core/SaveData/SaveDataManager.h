#pragma once
// Owns every save bucket of the running application. Initialise registers them all in a fixed
// order (the SDK's core buckets, then each server component's, then the market's, then the
// game's), loads them from the preferences store, and then runs the buckets' key moves and
// old-key removals; afterwards it hands buckets out by type or by bucket key and writes the
// changed ones on pause, on quit and on request, with one flush of the store per save.
//
// Cloud saving goes through the first server component that offers it (RemoteBuckets): every save
// starts a cloud save there, and the component calls back when the cloud state should be merged
// in at start-up or restored; BucketsUpdated follows each such load. Cloud failures never affect
// the local save.
//
// The set of buckets is fixed once Initialise has registered them. Main thread only.

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/IBucketRegistrar.h"
#include "sdk/core/ServerInterface.h"

namespace ZRCore::SaveData {

class SaveDataManager {
public:
    // The game's registrar of its own buckets.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void RegisterProjectBuckets(SaveDataManager& saveDataManager) = 0;
    };

    SaveDataManager() = default;
    SaveDataManager(const SaveDataManager&) = delete;
    SaveDataManager& operator=(const SaveDataManager&) = delete;
    // The buckets' static GetBucket() forget them as they go.
    virtual ~SaveDataManager();

    // del and marketInterface may be null, as may entries of serverInterfaces, which register in
    // list order. A stored bucket that cannot be decoded is logged as an error, also on the engine
    // console, and starts empty; its stored text is copied to a side key before anything can
    // overwrite it (BucketBase::LoadFromDisk).
    void Initialise(IDelegate* del, std::vector<ServerInterface*> serverInterfaces, IBucketRegistrar* marketInterface);

    // Creates an empty bucket of type T and registers it; only while Initialise registers buckets.
    // Throws InvalidOperationException outside that window and ArgumentException for a second
    // bucket of the same type or bucket key.
    template <std::derived_from<BucketBase> T>
    void RegisterBucket() {
        AddBucket(typeid(T), std::make_unique<T>());
    }

    // The registered bucket of exactly type T; null while none is registered.
    template <typename T>
    [[nodiscard]] T* GetBucket() const {
        const auto found = m_bucketDictionary.find(typeid(T));
        return found == m_bucketDictionary.end() ? nullptr : static_cast<T*>(found->second);
    }
    // The bucket registered under the bucket key; null when there is none.
    [[nodiscard]] BucketBase* GetBucketForKey(std::string_view key) const;

    // Writes the changed buckets in registration order, flushes the preferences store once, then
    // starts the cloud save without waiting for it. Does nothing after DoNotSave.
    void Save();
    // Every later Save does nothing, for the rest of the run.
    void DoNotSave() noexcept;
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit();
    // While the application plays: empties every bucket (the next save writes them empty);
    // otherwise clears the whole preferences store.
    void DeleteAll();

    // Raised on the main thread after a cloud load at start-up or a cloud restore has finished.
    [[nodiscard]] static ZRCore::Event<>& BucketsUpdated();

protected:
    virtual void CreateCoreBuckets();
    virtual void CreateProjectBuckets();
    virtual void TransferAnyDataBetweenBuckets();

private:
    void AddBucket(std::type_index type, std::unique_ptr<BucketBase> bucket);
    void LoadBuckets();
    void RemoveOldKeys();
    void ConnectCloudSave();
    // The server component's callbacks: merge the cloud state in at start-up, or restore it.
    engine::Routine InitialiseFromServer();
    engine::Routine RestoreFromServer();
    void RunOnRoutineHost(engine::Routine routine);

    IDelegate* m_delegate = nullptr;
    std::vector<ServerInterface*> m_serverInterfaces;
    IBucketRegistrar* m_marketInterface = nullptr;
    std::vector<std::unique_ptr<BucketBase>> m_buckets;  // in registration order
    std::unordered_map<std::type_index, BucketBase*> m_bucketDictionary;
    std::map<std::string, BucketBase*, std::less<>> m_bucketDictionaryByKey;
    bool m_registering = false;
    bool m_doNotSave = false;
    ServerInterface* m_loadSaveServerInterface = nullptr;
};

}  // namespace ZRCore::SaveData
