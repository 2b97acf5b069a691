#pragma once
// The market's publish and subscribe hub: catalogue loads, purchases and currency changes. Each
// event is raised synchronously on the raiser's thread, in subscription order.

#include "platform/engine/Event.h"
#include "sdk/settings/Requests/Product.h"

namespace ZRVorna {

class MarketEvents {
public:
    MarketEvents() = delete;

    [[nodiscard]] static ZRCore::Event<>& ProductsFetched();
    [[nodiscard]] static ZRCore::Event<>& ProductPurchased();
    [[nodiscard]] static ZRCore::Event<const ZRServer::Requests::Product&>& ProductPurchasedWithProduct();
    [[nodiscard]] static ZRCore::Event<>& InventoryItemsFetched();
    [[nodiscard]] static ZRCore::Event<>& InventoryFetched();
    [[nodiscard]] static ZRCore::Event<>& BankFetched();
    // A currency balance of the ledger may have changed.
    [[nodiscard]] static ZRCore::Event<>& CurrencyUpdated();

    static void SendEventProductsFetched();
    static void SendEventProductPurchased();
    static void SendEventProductPurchasedWithProduct(const ZRServer::Requests::Product& product);
    // Logs "Event InventoryItemsFetched sent" when someone listens.
    static void SendEventInventoryItemsFetched();
    static void SendEventInventoryFetched();
    // Logs "Event BankFetched sent" when someone listens.
    static void SendEventBankFetched();
    static void SendEventCurrencyUpdate();
};

}  // namespace ZRVorna
