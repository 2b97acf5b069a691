#pragma once
// The money prizes of the prize box: the base amount of each position of the prize order, where
// past the end the last few entries repeat, and the amount paid for it at a level.

#include <cstdint>
#include <optional>

#include "sdk/settings/PrizeBoxSettings.h"

namespace ZRGameplay {

class PrizeOrder {
public:
    explicit PrizeOrder(const ZRVorna::PrizeBoxSettings& settings) : m_settings(settings) {}

    // scalar x level + base in 32-bit floating point, rounded with halves to even; 0 when the
    // order is empty.
    [[nodiscard]] int Amount(std::int64_t position, int level) const;

private:
    // The base amount at the position; none when the order is empty.
    [[nodiscard]] std::optional<int> BaseAmount(std::int64_t position) const;
    [[nodiscard]] std::int64_t Wrap(std::int64_t position) const;

    const ZRVorna::PrizeBoxSettings& m_settings;
};

}  // namespace ZRGameplay
