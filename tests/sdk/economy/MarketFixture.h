#pragma once
// A market test: the economy services, a catalogue of the test's own in a resources folder of its
// own, and the market component initialised over them and published through the facade.

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/VornaMarketAccess.h"
#include "sdk/economy/VornaMarketManager.h"
#include "tests/sdk/economy/EconomyFixture.h"
#include "tests/support/TempAssetsFolder.h"

namespace zrtest {

// A coin currency, a hat item in a category, and products for the purchase cases.
inline constexpr std::string_view TEST_CATALOGUE = R"({"cacheObjects": {
    "c1": {"objectType": "currency", "objectID": "c1", "code": "coin", "name": "Coin"},
    "c2": {"objectType": "currency", "objectID": "c2", "code": "gem", "name": "Gem"},
    "cat": {"objectType": "inventory_item_category", "objectID": "cat", "code": "hats"},
    "r1": {"objectType": "item_rarity", "objectID": "r1", "code": "common"},
    "hat": {"objectType": "inventory_item", "objectID": "hat", "code": "hat", "clientID": "Hat",
            "categoryID": "cat", "itemRarityID": "r1"},
    "pc": {"objectType": "product_category", "objectID": "pc", "code": "shop"},
    "p_hat": {"objectType": "product", "clientID": "HatProduct", "code": "p_hat", "name": "Hat product",
              "currencyCode": "coin", "category": "pc", "active": true, "showInShop": true, "order": 3,
              "costs": [{"value": 100, "relatedCode": "coin"}],
              "sideEffects": [{"quantity": 1, "relatedObjectType": "inventory_item", "relatedCode": "hat"}]},
    "p_exchange": {"objectType": "product", "clientID": "Exchange", "code": "p_exchange", "name": "Exchange",
                   "category": "pc", "active": false, "showInShop": true, "order": 1,
                   "costs": [{"value": 20, "relatedCode": "coin"}],
                   "sideEffects": [{"quantity": 50, "relatedObjectType": "currency", "relatedCode": "coin"}]},
    "p_twice": {"objectType": "product", "clientID": "Twice", "code": "p_twice", "name": "Twice", "category": "pc",
                "active": true, "showInShop": true, "order": 2,
                "costs": [{"value": 60, "relatedCode": "coin"}, {"value": 60, "relatedCode": "coin"}]},
    "p_two": {"objectType": "product", "clientID": "Two", "code": "p_two", "name": "Two",
              "costs": [{"value": 10, "relatedCode": "coin"}, {"value": 5, "relatedCode": "gem"}]},
    "p_free": {"objectType": "product", "clientID": "Free", "code": "p_free", "name": "Free",
               "costs": [{"value": 10, "relatedCode": ""}]}
}})";

class MarketFixture : public EconomyFixture {
protected:
    // With the catalogue in place, before the market is initialised.
    void StartMarket(std::string_view catalogue = TEST_CATALOGUE) {
        m_assets.Write("Configs/vorna_cache.json", catalogue);
        StartServices();
        m_market = engine::GameObject::Create("Market")->AddComponent<ZRVorna::VornaMarketManager>();
        m_market->Initialise(nullptr);
    }
    [[nodiscard]] static ZRCore::Umbrella::VornaMarketAccess& Market() { return *ZRCore::Umbrella::VornaMarket(); }

    TempAssetsFolder m_assets;
    ZRVorna::VornaMarketManager* m_market = nullptr;
};

}  // namespace zrtest
