#include "sdk/base/Time/TimeUtils.h"

#include <atomic>
#include <ctime>

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Time/NTPServerTimeManager.h"

namespace ZRCore::Utils {
namespace {

// The range of the system's dates: 0001-01-01 00:00:00 up to, not including, 10000-01-01.
constexpr std::chrono::sys_days FIRST_DATE{std::chrono::year{1} / 1 / 1};
constexpr std::chrono::sys_days END_OF_DATES{std::chrono::year{10000} / 1 / 1};

constexpr std::int32_t SECONDS_PER_HOUR = 3600;

std::atomic<TimeUtils::UtcClock> s_clock = nullptr;

[[nodiscard]] DateTime UtcNow() noexcept {
    if (const TimeUtils::UtcClock clock = s_clock.load(std::memory_order_acquire)) return clock();
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

[[nodiscard]] std::int64_t TruncatedEpochMills(DateTime date) noexcept {
    return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

}  // namespace

std::int64_t TimeUtils::GetEpochTimeMills() noexcept { return TruncatedEpochMills(UtcNow()); }

std::int64_t TimeUtils::GetEpochTimeSeconds() noexcept { return GetEpochTimeMills() / SECOND; }

std::optional<std::int64_t> TimeUtils::GetEpochTimeMillsNTP() noexcept {
    if (!NTPServerTimeManager::IsTimeInitialized()) return std::nullopt;
    return TruncatedEpochMills(NTPServerTimeManager::NTPDate());
}

std::int32_t TimeUtils::GetUTCOffsetHours() noexcept {
    // The offset the zone itself reports for one instant, not local minus UTC time of two clock
    // reads in a row: those would leave a whole-hour zone east of UTC a tick short of its offset,
    // which the truncation turns into the hour below.
    return GetUTCOffsetSeconds(UtcNow()) / SECONDS_PER_HOUR;
}

std::int32_t TimeUtils::GetUTCOffsetSeconds(DateTime instant) noexcept {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

DateTime TimeUtils::GetDateTimeFromEpochTime(std::int64_t ms) {
    const std::chrono::milliseconds sinceEpoch{ms};
    if (sinceEpoch < FIRST_DATE.time_since_epoch() || sinceEpoch >= END_OF_DATES.time_since_epoch())
        throw ArgumentOutOfRangeException(
            fmt::format("Epoch milliseconds {} lie outside the dates 0001-01-01 to 9999-12-31.", ms));
    return DateTime{sinceEpoch};
}

std::int64_t TimeUtils::ConvertDateTimeToEpochTime(DateTime date) noexcept {
    return std::chrono::round<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

double TimeUtils::MillisecondsToSeconds(std::int64_t ms) noexcept { return static_cast<double>(ms) / SECOND; }

void TimeUtils::SetClock(UtcClock clock) noexcept { s_clock.store(clock, std::memory_order_release); }

}  // namespace ZRCore::Utils
