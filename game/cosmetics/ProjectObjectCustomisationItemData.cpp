#include "game/cosmetics/ProjectObjectCustomisationItemData.h"

#include "platform/engine/records/RecordTypes.h"

void ProjectObjectCustomisationItemData::RegisterRecordType() {
    engine::RecordTypes::Register<ProjectObjectCustomisationItemData, ZRGameplay::ObjectCustomisationItemData,
                                  InventoryItemData>("ProjectObjectCustomisationItemData");
}
