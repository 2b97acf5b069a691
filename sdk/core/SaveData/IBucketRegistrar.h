#pragma once

namespace ZRCore::SaveData {

class SaveDataManager;

// A boot-scene component that brings save buckets of its own (a server component, the market):
// the save data manager asks it to register them during its core registration.
class IBucketRegistrar {
public:
    virtual ~IBucketRegistrar() = default;
    virtual void RegisterBuckets(SaveDataManager& saveDataManager) = 0;
};

}  // namespace ZRCore::SaveData
