#include "kit/PrizeBox/PrizeOrder.h"

#include "platform/engine/maths/Mathf.h"

namespace ZRGameplay {

std::optional<int> PrizeOrder::BaseAmount(std::int64_t position) const {
    if (m_settings.prizeOrder.empty()) return std::nullopt;
    return m_settings.prizeOrder[static_cast<std::size_t>(Wrap(position))];
}

int PrizeOrder::Amount(std::int64_t position, int level) const {
    const std::optional<int> base = BaseAmount(position);
    if (!base) return 0;
    const float amount = m_settings.prizeOrderScalar * static_cast<float>(level) + static_cast<float>(*base);
    return engine::Mathf::RoundToInt(amount);
}

std::int64_t PrizeOrder::Wrap(std::int64_t position) const {
    const auto last = static_cast<std::int64_t>(m_settings.prizeOrder.size()) - 1;
    // A position before the order (an edited saved index) takes the first entry.
    if (position < 0) return 0;
    if (position <= last) return position;
    const std::int64_t repeat = m_settings.repeatLastXPrizeOrder;
    if (repeat < 1) return last;
    // Steps of the repeat back to the last entry or before it, counted rather than walked.
    const std::int64_t steps = (position - last + repeat - 1) / repeat;
    const std::int64_t wrapped = position - steps * repeat;
    return wrapped < 0 ? 0 : wrapped;
}

}  // namespace ZRGameplay
