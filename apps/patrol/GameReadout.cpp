/*
 * Looks every number up afresh on each call, through the scene's objects or the SDK's game core,
 * and keeps nothing between calls.
 */
#include "GameReadout.h"

#include "game/levels/LevelManager.h"
#include "game/progression/ProgressionManager.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

// The game's managers are found, never made: their singletons' Instance() would make one.

int GameReadout::LevelIndex() { return ZRCore::Umbrella::GameCoreAccess::CurrentLevel(); }

std::string GameReadout::LevelId() {
    // LevelAccount::Open takes the empty id to mean that no level can be opened yet.
    const auto* levels = engine::Object::FindObjectOfType<LevelManager>();
    return levels && levels->GetLevelData() ? levels->GetLevelData()->clientID : std::string();
}

std::int64_t GameReadout::Money() {
    const auto* gameCore = ZRCore::Umbrella::GameCore();
    // The game core, its bank and the base bank are tested in turn; a missing one reads as 0, just
    // like an empty balance.
    const auto* bank = gameCore && gameCore->Bank() ? gameCore->Bank()->BaseBank() : nullptr;
    return bank ? bank->FetchCurrentMoney(bank->GetGameRewardCurrencyID()) : 0;
}

float GameReadout::ProgressBar() {
    const auto* progress = engine::Object::FindObjectOfType<ProgressionManager>();
    return progress ? progress->LevelProgressionPercent() : 0.0f;
}
