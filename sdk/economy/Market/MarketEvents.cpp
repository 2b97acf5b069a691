/*
 * Defines the market's events and the functions that raise them; two of these go through
 * InvokeLogged, the others invoke their event directly without a log line.
 */
#include "sdk/economy/Market/MarketEvents.h"

#include <string_view>

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/economy/Events/HubEvent.h"

namespace ZRVorna {

namespace {

// Without subscribers it neither logs nor invokes, so a log line means that someone was listening.
// The line is written before the handlers run and so precedes their own output.
void InvokeLogged(const ZRCore::Event<>& event, std::string_view name) {
    if (!event.HasSubscribers()) return;
    ZRCore::Debugging::Debugger::Log("Event " + std::string(name) + " sent", SharedSystems::MARKET);
    event.Invoke();
}

}  // namespace

ZR_HUB_EVENT(MarketEvents, ProductsFetched)
ZR_HUB_EVENT(MarketEvents, ProductPurchased)
ZR_HUB_EVENT(MarketEvents, ProductPurchasedWithProduct, const ZRServer::Requests::Product&)
ZR_HUB_EVENT(MarketEvents, InventoryItemsFetched)
ZR_HUB_EVENT(MarketEvents, InventoryFetched)
ZR_HUB_EVENT(MarketEvents, BankFetched)
ZR_HUB_EVENT(MarketEvents, CurrencyUpdated)

void MarketEvents::SendEventProductsFetched() { ProductsFetched().Invoke(); }
void MarketEvents::SendEventProductPurchased() { ProductPurchased().Invoke(); }
// Handlers get the caller's product by reference for the length of the call; one that needs it
// later must keep a copy.
void MarketEvents::SendEventProductPurchasedWithProduct(const ZRServer::Requests::Product& product) {
    ProductPurchasedWithProduct().Invoke(product);
}
void MarketEvents::SendEventInventoryItemsFetched() { InvokeLogged(InventoryItemsFetched(), "InventoryItemsFetched"); }
void MarketEvents::SendEventInventoryFetched() { InventoryFetched().Invoke(); }
void MarketEvents::SendEventBankFetched() { InvokeLogged(BankFetched(), "BankFetched"); }
void MarketEvents::SendEventCurrencyUpdate() { CurrencyUpdated().Invoke(); }

}  // namespace ZRVorna
