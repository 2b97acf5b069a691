#pragma once
// The bank as the upgrades reach it: the one made at start-up, through the facade. Without a bank
// nothing is affordable and every balance is 0. An empty currency id is the default currency.

#include <cstdint>
#include <string>

namespace ZRGameCore::Bank {
class BaseBank;
}

namespace ZRGameplay {

class UpgradeBank {
public:
    UpgradeBank() = delete;

    // Null when no bank was made.
    [[nodiscard]] static ZRGameCore::Bank::BaseBank* Get();
    [[nodiscard]] static std::int64_t Balance(const std::string& currencyID = {});
    [[nodiscard]] static bool CanAfford(std::int64_t cost, const std::string& currencyID = {});
};

}  // namespace ZRGameplay
