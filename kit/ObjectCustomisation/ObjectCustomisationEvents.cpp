/*
 * Gives the cosmetics one shared set of events, each with an accessor to subscribe through and a
 * send that invokes the event with its argument unchanged.
 */
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"

#include "sdk/economy/Events/HubEvent.h"

namespace ZRGameplay {

ZR_HUB_EVENT(ObjectCustomisationEvents, ItemPurchased, ObjectCustomisationEvents::Item)
ZR_HUB_EVENT(ObjectCustomisationEvents, ItemEquipped, ObjectCustomisationEvents::Item)
ZR_HUB_EVENT(ObjectCustomisationEvents, EquippedItemsLoaded)
ZR_HUB_EVENT(ObjectCustomisationEvents, CategorySelected, ObjectCustomisationEvents::Category)
ZR_HUB_EVENT(ObjectCustomisationEvents, ObjectCustomisationScreenShown, bool)
ZR_HUB_EVENT(ObjectCustomisationEvents, ObjectCustomisationButtonPressed)

void ObjectCustomisationEvents::SendItemPurchased(Item itemData) { ItemPurchased().Invoke(itemData); }
// The handlers run before this returns, and the model parts read the manager's equipped list in
// theirs, so that list must be up to date before the send.
void ObjectCustomisationEvents::SendItemEquipped(Item itemData) { ItemEquipped().Invoke(itemData); }
void ObjectCustomisationEvents::SendEquippedItemsLoaded() { EquippedItemsLoaded().Invoke(); }
void ObjectCustomisationEvents::SendCategorySelected(Category categoryData) {
    CategorySelected().Invoke(categoryData);
}
void ObjectCustomisationEvents::SendObjectCustomisationScreenShown(bool shown) {
    ObjectCustomisationScreenShown().Invoke(shown);
}
void ObjectCustomisationEvents::SendObjectCustomisationButtonPressed() { ObjectCustomisationButtonPressed().Invoke(); }

}  // namespace ZRGameplay
