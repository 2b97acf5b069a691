#include "SimulatedUtcClock.h"

#include <atomic>
#include <chrono>
#include <system_error>

#include "sdk/base/Time/TimeUtils.h"

namespace {
using ZRCore::Utils::DateTime;
using ZRCore::Utils::Ticks;

// 2026-01-01 00:00:00 UTC.
constexpr std::chrono::sys_days FIRST_START{std::chrono::year{2026} / 1 / 1};

// Read from any thread, as the SDK's clock may be.
std::atomic<Ticks::rep> s_start{0};
std::atomic<Ticks::rep> s_elapsed{0};

DateTime Now() noexcept { return DateTime(Ticks(s_start.load() + s_elapsed.load())); }

DateTime StartFor(const std::filesystem::path& preferencesFile) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(preferencesFile, error);
    if (error) return DateTime(FIRST_START);
    return std::chrono::floor<Ticks>(std::chrono::file_clock::to_sys(written));
}
}  // namespace

void SimulatedUtcClock::Install(const std::filesystem::path& preferencesFile) {
    s_start = StartFor(preferencesFile).time_since_epoch().count();
    s_elapsed = 0;
    ZRCore::Utils::TimeUtils::SetClock(&Now);
}

void SimulatedUtcClock::SetElapsed(float seconds) noexcept {
    s_elapsed = std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds)).count();
}

void SimulatedUtcClock::Uninstall() noexcept { ZRCore::Utils::TimeUtils::SetClock(nullptr); }
