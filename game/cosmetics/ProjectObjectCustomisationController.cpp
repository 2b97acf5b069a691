#include "game/cosmetics/ProjectObjectCustomisationController.h"

#include "game/facade/Zarrow.h"
#include "game/save/BucketGameplay.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

void ProjectObjectCustomisationController::Awake() {
    m_screenShown = ZRGameplay::ObjectCustomisationEvents::ObjectCustomisationScreenShown().Subscribe([](bool shown) {
        if (!shown) return;
        BucketGameplay::SetLastLevelUpgradesWasOpen(ZRCore::Umbrella::GameCoreAccess::CurrentLevel());
        Zarrow::Save();
    });
}
