#pragma once

#include "sdk/core/Interface/SaveDataInterface.h"

// The game's registrar of its own save buckets, on the boot scene.
class ProjectSaveDataInterface : public ZRCore::Interface::SaveDataInterface {
public:
    void RegisterProjectBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) override;
};
