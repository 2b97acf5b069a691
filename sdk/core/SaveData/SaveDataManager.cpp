#include "sdk/core/SaveData/SaveDataManager.h"

namespace ZRCore::SaveData {

BucketBase* SaveDataManager::GetBucketForKey(const std::string& /*key*/) const { return nullptr; }

void SaveDataManager::Save() {}

void SaveDataManager::DoNotSave() {}

}  // namespace ZRCore::SaveData
