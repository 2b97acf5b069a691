#pragma once

#include <cstdint>
#include <string_view>

namespace ZRGameCore::Bank {

// A 64-bit amount as the 32-bit value the ledger and the analytics keep. Beyond the 32-bit range
// it saturates rather than wrapping (a wrapped amount turns a large reward into a debt), and the
// narrowing is logged with what the amount is for.
[[nodiscard]] std::int32_t NarrowMoney(std::int64_t amount, std::string_view purpose);

}  // namespace ZRGameCore::Bank
