#pragma once
// The bank as the cosmetics use it: the default currency of the bank reached through the SDK's
// facade. Without a bank nothing is affordable, the balance is 0 and every purchase is refused.

#include <cstdint>
#include <string>

namespace ZRGameplay {

class CosmeticsBank {
public:
    CosmeticsBank() = delete;

    [[nodiscard]] static bool CanAfford(std::int64_t cost);
    // Takes the cost; false, with nothing taken, when the balance does not cover it.
    [[nodiscard]] static bool Purchase(std::int64_t cost, const std::string& description);
    // The balance narrowed to 32 bits, as the analytics slots take it.
    [[nodiscard]] static std::int32_t Balance();
};

}  // namespace ZRGameplay
