#pragma once
// Moves the cosmetics lists that older versions kept in BucketGameplay into the cosmetics manager,
// one frame after it starts: each unlocked id is unlocked, and equipped when it was equipped, then
// both lists are stored back empty, so a later start finds nothing to move. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "kit/ObjectCustomisation/ObjectCustomisationCategoryData.h"
#include "platform/engine/MonoBehaviour.h"

class LegacyObjectCustomisationSaveDataMigration : public engine::MonoBehaviour {
public:
    struct SubKeyStructs {
        std::shared_ptr<ZRGameplay::ObjectCustomisationCategoryData> category;  // for the reader of the scene
        std::string subKey;
    };

    // Scene data: one entry per legacy list pair.
    void SetSubKeyStructs(std::vector<SubKeyStructs> subKeys) { m_subKeyStructs = std::move(subKeys); }

    void MigrateData();

protected:
    void Start() override;

private:
    std::vector<SubKeyStructs> m_subKeyStructs;
};
