/*
 * Turns shop events into analytics events. While the component lives, two subscriptions lead to
 * ShopOpened and TabOpened, which need no instance and so are plain functions; purchases come in
 * through a static method that the buying code calls itself. All three go out through
 * ShopEventSender with a callback that fills in the parameters, including the current coin
 * balance.
 */
#include "game/cosmetics/ObjectCustomisationAnalytics.h"

#include <string>

#include "game/flow/GameManager.h"
#include "kit/ObjectCustomisation/CosmeticsBank.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "kit/ObjectCustomisation/ShopEventSender.h"
#include "sdk/analytics/GenericEvent.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace LegacyObjectCustomisation {

namespace {

using ZRAnalytics::Analytics::GenericEvent;
using ZRGameplay::ObjectCustomisationEvents;
using ZRGameplay::ShopEventSender;

void ShopOpened(bool shown) {
    if (!shown) return;
    ShopEventSender::Send("shop_opened", [](GenericEvent& event) {
        // Exist is asked before Instance, so a shop shown without a game manager is reported as
        // "start".
        const bool inGame = GameManager::Exist() && GameManager::Instance()->GameStarted();
        event.SetStringParam(0, inGame ? "in_game" : "start");
        event.SetIntParam(0, ZRCore::Umbrella::GameCoreAccess::CurrentLevel());
        event.SetIntParam(1, ZRGameplay::CosmeticsBank::Balance());
    });
}

void TabOpened(ObjectCustomisationEvents::Category category) {
    // A selection without a category sends nothing; the callback below reads the category
    // unchecked.
    if (!category) return;
    ShopEventSender::Send("tab_opened", [category](GenericEvent& event) {
        event.SetStringParam(0, category->clientID);
        event.SetIntParam(0, ZRGameplay::CosmeticsBank::Balance());
    });
}

}  // namespace

void ObjectCustomisationAnalytics::Awake() {
    m_screenShown = ObjectCustomisationEvents::ObjectCustomisationScreenShown().Subscribe(&ShopOpened);
    m_categorySelected = ObjectCustomisationEvents::CategorySelected().Subscribe(&TabOpened);
}

void ObjectCustomisationAnalytics::OnDestroy() {
    m_screenShown.Reset();
    m_categorySelected.Reset();
}

void ObjectCustomisationAnalytics::ObjectCustomisation_ItemPurchased(const ZRGameplay::ObjectCustomisationItemData& item,
                                                                    bool isRandom, std::int32_t moneySpent) {
    if (item.isDefault) return;
    // Captures the arguments by reference, so the callback has to run before this method returns.
    ShopEventSender::Send("upgrade_purchased", [&](GenericEvent& event) {
        const auto itemCategory = item.Category();
        // The category is looked up again in the manager by its id; with no category, no manager
        // or no match the first parameter is an empty text.
        const auto category = itemCategory && ZRGameplay::ObjectCustomisationManager::Exist()
                                  ? ZRGameplay::ObjectCustomisationManager::Instance()->FindCategory(itemCategory->clientID)
                                  : nullptr;
        event.SetStringParam(0, category ? category->clientID : std::string());
        event.SetStringParam(1, item.clientID);
        // For a chosen item moneySpent is ignored: price 500 with moneySpent 0 reports 500.
        event.SetIntParam(0, isRandom ? moneySpent : item.price);
        event.SetIntParam(1, ZRGameplay::CosmeticsBank::Balance());
        event.SetBoolParam(0, item.isRewardVideo);
        event.SetBoolParam(1, isRandom);
    });
}

}  // namespace LegacyObjectCustomisation
