#pragma once

#include <cstdint>

#include "sdk/core/Stats/TimeEventType.h"

namespace ZRCore::Stats {

// One ad or pause of the analytics session; times in epoch milliseconds.
struct TimeEvent {
    constexpr TimeEvent(std::int64_t startTime, std::int64_t finishTime, TimeEventType type) noexcept
        : startTime(startTime), finishTime(finishTime), type(type) {}

    [[nodiscard]] constexpr bool operator==(const TimeEvent&) const noexcept = default;

    std::int64_t startTime;
    std::int64_t finishTime;
    TimeEventType type;
};

}  // namespace ZRCore::Stats
