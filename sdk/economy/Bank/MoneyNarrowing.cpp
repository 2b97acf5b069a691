/*
 * Converts 64-bit money to 32 bits by clamping it to the nearest limit and logging a warning if
 * that changed the amount.
 */
#include "sdk/economy/Bank/MoneyNarrowing.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Format.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRGameCore::Bank {

std::int32_t NarrowMoney(std::int64_t amount, std::string_view purpose) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamped while still 64-bit, so the cast below cannot lose anything: 3000000000 becomes
    // 2147483647.
    const std::int64_t narrowed = std::clamp<std::int64_t>(amount, Limits::min(), Limits::max());
    if (narrowed != amount) {
        ZRCore::Debugging::Debugger::Warning(
            ZRCore::Format("{0}: {1} is outside the 32-bit range and is kept as {2}", purpose, amount, narrowed),
            SharedSystems::GAME_CORE);
    }
    return static_cast<std::int32_t>(narrowed);
}

}  // namespace ZRGameCore::Bank
