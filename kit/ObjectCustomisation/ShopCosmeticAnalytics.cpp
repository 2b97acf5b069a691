/*
 * Copies the struct's fields into numbered event slots, where strings, booleans and integers each
 * count from 0. The lambda reads them through this while Send is still running, so the struct need
 * only live until Close returns.
 */
#include "kit/ObjectCustomisation/ShopCosmeticAnalytics.h"

#include "kit/ObjectCustomisation/ShopEventSender.h"
#include "sdk/analytics/GenericEvent.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace ZRGameplay {

void ShopCosmeticAnalytics::Close() const {
    ShopEventSender::Send("shop_cosmetic", [this](ZRAnalytics::Analytics::GenericEvent& event) {
        const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
        // Without a game core or progress manager, level and stage are sent as 0.
        const auto* progress = gameCore ? gameCore->ProgressManager() : nullptr;
        event.SetStringParam(0, categoryClientID);
        event.SetStringParam(1, itemClientID);
        event.SetBoolParam(0, isRewardVideo);
        event.SetBoolParam(1, isRandomUnlock);
        event.SetIntParam(0, cost);
        event.SetIntParam(1, balance);
        event.SetIntParam(2, progress ? progress->GetCurrentLevel() : 0);
        event.SetIntParam(3, progress ? progress->GetCurrentStage() : 0);
    });
}

}  // namespace ZRGameplay
