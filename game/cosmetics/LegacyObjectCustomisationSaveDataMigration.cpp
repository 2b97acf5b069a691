/*
 * Start delays MigrateData by a frame; MigrateData then walks the configured sub-keys, hands the
 * stored ids to the manager, empties the lists and saves once at the end if anything moved.
 */
#include "game/cosmetics/LegacyObjectCustomisationSaveDataMigration.h"

#include <algorithm>

#include "game/cosmetics/BucketObjectCustomisation.h"
#include "game/facade/Zarrow.h"
#include "game/save/BucketGameplay.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "kit/Tweens/Tweens.h"

void LegacyObjectCustomisationSaveDataMigration::Start() {
    StartCoroutine(ZRGameplay::CoroutineUtils::WaitFrames(1, [this] { MigrateData(); }));
}

void LegacyObjectCustomisationSaveDataMigration::MigrateData() {
    using Legacy = LegacyObjectCustomisation::BucketObjectCustomisation;
    BucketGameplay* bucket = BucketGameplay::GetBucket();
    // Without the bucket nothing is moved or cleared.
    if (!bucket) return;
    bool migrated = false;
    for (const SubKeyStructs& entry : m_subKeyStructs) {
        const std::vector<std::string> unlocked = bucket->Get(Legacy::ITEMS_UNLOCKED, entry.subKey, {});
        const std::vector<std::string> equipped = bucket->Get(Legacy::ITEMS_EQUIPPED, entry.subKey, {});
        // An empty pair neither asks for the manager nor causes a save.
        if (unlocked.empty() && equipped.empty()) continue;
        auto* manager = ZRGameplay::ObjectCustomisationManager::Instance();
        // With a and b unlocked and b equipped, a is passed with false and b with true.
        for (const std::string& clientID : unlocked)
            manager->UnlockCustomisationWithClientID(clientID, std::ranges::find(equipped, clientID) != equipped.end());
        bucket->Set(Legacy::ITEMS_UNLOCKED, entry.subKey, {});
        bucket->Set(Legacy::ITEMS_EQUIPPED, entry.subKey, {});
        migrated = true;
    }
    // Saved at once: moving the lists twice would toggle multi-equip items off again.
    if (migrated) Zarrow::Save();
}
