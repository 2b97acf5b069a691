#pragma once

#include <string>

#include "sdk/core/SaveData/BucketBase.h"

namespace ZRCore::SaveData {

// Owns every save bucket of the running application: hands them out by type or by bucket key and
// writes the changed ones to the preferences store.
class SaveDataManager {
public:
    // The registered bucket of type T; null while none is registered.
    template <typename T>
    [[nodiscard]] T* GetBucket() const {
        return nullptr;
    }
    // The bucket registered under the bucket key; null when there is none.
    [[nodiscard]] BucketBase* GetBucketForKey(const std::string& key) const;

    // Writes the changed buckets.
    void Save();
    // Every later Save does nothing.
    void DoNotSave();
};

}  // namespace ZRCore::SaveData
