#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/settings/Requests/InventoryExtensions.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRServer::Requests {
namespace {

TEST(InventoryExtensions, AnItemTheInventoryLacksCountsZero) {
    Inventory inventory;
    inventory.balances = {{"hat_red", 3}};
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(inventory, "hat_red"), 3);
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(inventory, "hat_blue"), 0);
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(Inventory{}, "hat_red"), 0);
}

TEST(InventoryExtensions, LogsTheCodeAndTheBalanceFoundUnderTheMarket) {
    ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
    const zrtest::SdkLogCapture log;
    Inventory inventory;
    inventory.balances = {{"hat_red", 3}};
    static_cast<void>(InventoryExtensions::GetInventoryItemBalance(inventory, "hat_red"));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"MARKET MESSAGE :: GetInventoryItemBalance code: hat_red",
                                                     "MARKET MESSAGE :: GetInventoryItemBalance verified balance: 3"}));
}

}  // namespace
}  // namespace ZRServer::Requests
