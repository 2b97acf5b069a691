#pragma once

#include <cstdint>

namespace ZRAds::Ads {

// The most characters of mediation JSON that an impression carries: the ads settings' value, or
// DEFAULT_MAX_COUNT when there are no settings or the value is 0.
class MediatorJsonLimit {
public:
    static constexpr std::int64_t DEFAULT_MAX_COUNT = 4000;

    MediatorJsonLimit() = delete;

    [[nodiscard]] static std::int64_t MaxCount();
};

}  // namespace ZRAds::Ads
