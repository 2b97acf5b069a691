#pragma once
// The system's clock: epoch milliseconds of the device clock (every stored time, cooldown and
// duration is one), epoch seconds, network-time epoch milliseconds once network time is known,
// the local zone's UTC offset, and conversions between dates and epoch milliseconds. The epoch is
// 1970-01-01 00:00:00 UTC.
//
// The device clock sits behind a seam so that tests can fix "now"; the local zone is the C
// library's (the TZ variable).

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>

namespace ZRCore::Utils {

// 100-nanosecond ticks: the resolution of the system's dates.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A UTC date and time.
using DateTime = std::chrono::sys_time<Ticks>;

class TimeUtils {
public:
    static constexpr std::int32_t SECOND = 1000;
    static constexpr std::int32_t MINUTE = 60 * SECOND;
    static constexpr std::int32_t HOUR = 60 * MINUTE;
    static constexpr std::int32_t DAY = 24 * HOUR;
    static constexpr std::int64_t MS_IN_DAYS = DAY;

    // UTC now. A plain function so that it can be swapped safely while other threads read it.
    using UtcClock = DateTime (*)() noexcept;

    TimeUtils() = delete;

    // Truncated toward zero.
    [[nodiscard]] static std::int64_t GetEpochTimeMills() noexcept;
    [[nodiscard]] static std::int64_t GetEpochTimeSeconds() noexcept;
    // Empty until network time is known. Main thread.
    [[nodiscard]] static std::optional<std::int64_t> GetEpochTimeMillsNTP() noexcept;
    // The whole hours of the local zone's offset from UTC now, truncated toward zero: a +5:30
    // zone gives 5, a -3:30 zone gives -3.
    [[nodiscard]] static std::int32_t GetUTCOffsetHours() noexcept;
    // The local zone's offset from UTC at the instant, in seconds east of UTC (summer time
    // included); 0 when the C library cannot tell.
    [[nodiscard]] static std::int32_t GetUTCOffsetSeconds(DateTime instant) noexcept;
    // Throws ArgumentOutOfRangeException for an instant outside the dates 0001-01-01 to 9999-12-31.
    [[nodiscard]] static DateTime GetDateTimeFromEpochTime(std::int64_t ms);
    // Rounded to the nearest millisecond, halves to even.
    [[nodiscard]] static std::int64_t ConvertDateTimeToEpochTime(DateTime date) noexcept;
    [[nodiscard]] static double MillisecondsToSeconds(std::int64_t ms) noexcept;

    // The device clock from now on; nullptr restores the system clock. Safe from any thread.
    static void SetClock(UtcClock clock) noexcept;
};

}  // namespace ZRCore::Utils
