/*
 * Looks up an item's count in an inventory's balances and logs the code before the lookup and the
 * result after it.
 */
#include "sdk/settings/Requests/InventoryExtensions.h"

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRServer::Requests {

using ZRCore::Debugging::Debugger;

int InventoryExtensions::GetInventoryItemBalance(const Inventory& obj, const std::string& code) {
    Debugger::Log("GetInventoryItemBalance code: " + code, SharedSystems::MARKET);
    // find leaves the const map untouched, and a missing code becomes 0 instead of an error.
    const auto entry = obj.balances.find(code);
    const int balance = entry == obj.balances.end() ? 0 : entry->second;
    Debugger::Log("GetInventoryItemBalance verified balance: " + std::to_string(balance), SharedSystems::MARKET);
    return balance;
}

}  // namespace ZRServer::Requests
