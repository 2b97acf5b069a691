#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "sdk/core/SaveData/SaveDataManager.h"

namespace ZRCore::Interface {

// The boot scene's registrar of the game's own save buckets; the game supplies the concrete
// component and the launch sequence hands it to the save data manager.
class SaveDataInterface : public engine::MonoBehaviour, public SaveData::SaveDataManager::IDelegate {
public:
    void RegisterProjectBuckets(SaveData::SaveDataManager& saveDataManager) override = 0;

protected:
    SaveDataInterface() = default;
};

}  // namespace ZRCore::Interface
