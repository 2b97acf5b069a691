#pragma once

#include <string>

#include "sdk/settings/Requests/Inventory.h"

namespace ZRServer::Requests {

// Questions about an inventory.
class InventoryExtensions {
public:
    InventoryExtensions() = delete;

    // The count held of the item; 0 when the inventory has none of it.
    [[nodiscard]] static int GetInventoryItemBalance(const Inventory& obj, const std::string& code);
};

}  // namespace ZRServer::Requests
