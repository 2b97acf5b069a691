// Items that only an older version's backend cache holds still count: ownership and quantity add
// the cached "base_inventory" balance to the ledger's count.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/os/Files.h"
#include "tests/sdk/economy/Legacy/ObjectStreamWriter.h"
#include "tests/sdk/economy/MarketFixture.h"

namespace ZRVorna {
namespace {

struct LegacyInventoryCase {
    const char* name;
    // None: no cache file at all.
    std::optional<std::map<std::string, std::int32_t>> cachedBalances;
    // The amount added through a transaction before the checks; 0 means that no transaction is
    // made.
    int ledgerCount;
    bool owned;
    int quantity;
};

class LegacyInventoryTest : public zrtest::MarketFixture, public testing::WithParamInterface<LegacyInventoryCase> {
protected:
    // The order matters: the base fixture provides the folder, the data path has to point at it,
    // and the cache file has to be there before the market starts and looks for it.
    void SetUp() override {
        MarketFixture::SetUp();
        const std::filesystem::path dataFolder = m_folder.Path() / "data";
        platform::Files::CreateDirectories(dataFolder);
        engine::Application::SetPersistentDataPath(dataFolder.string());
        // An empty optional skips the write, so the folder stays without a cache file. An empty
        // map would instead write a cache whose inventory has no balances.
        if (const auto& balances = GetParam().cachedBalances) {
            ASSERT_TRUE(platform::Files::WriteAllBytesAtomic(
                dataFolder / "vorna_cache.dat",
                zrtest::LegacyCacheStream(
                    {{"inventory-doc", {"ZRServer.Requests.Inventory", "base_inventory", *balances, "player"}}})));
        }
        StartMarket();
    }
};

TEST_P(LegacyInventoryTest, OwnershipAndQuantityAddTheCachedBalanceToTheLedger) {
    const LegacyInventoryCase& c = GetParam();
    const VornaMarketManager::InventoryItem* hat = Market().GetInventoryItemWithCode("hat");
    ASSERT_NE(hat, nullptr);
    // A count of 0 is skipped, so those cases check an item that the ledger has never seen.
    if (c.ledgerCount != 0) Market().DoInventoryTransaction(hat, c.ledgerCount);

    EXPECT_EQ(Market().PlayerOwnsInventoryItem(hat), c.owned);
    EXPECT_EQ(Market().GetPlayerInventoryQuantityOfInventoryItem(hat), c.quantity);
}

// CachedAndLedger shows the sum: 2 cached and 1 in the ledger give 3. CachedOtherItem holds 4 of
// "cap" and expects 0 for the hat, so balances must be matched by item code and not added
// together.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyInventoryTest,
    testing::Values(LegacyInventoryCase{"OnlyCached", std::map<std::string, std::int32_t>{{"hat", 2}}, 0, true, 2},
                    LegacyInventoryCase{"CachedAndLedger", std::map<std::string, std::int32_t>{{"hat", 2}}, 1, true, 3},
                    LegacyInventoryCase{"CachedOtherItem", std::map<std::string, std::int32_t>{{"cap", 4}}, 0, false, 0},
                    LegacyInventoryCase{"NoCache", std::nullopt, 1, true, 1},
                    LegacyInventoryCase{"Neither", std::nullopt, 0, false, 0}),
    [](const testing::TestParamInfo<LegacyInventoryCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ZRVorna
