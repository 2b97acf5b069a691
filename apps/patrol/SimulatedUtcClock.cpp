#include "SimulatedUtcClock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <system_error>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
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
    const DateTime lastStop = std::chrono::floor<Ticks>(std::chrono::file_clock::to_sys(written));
    return std::max(lastStop, std::chrono::floor<Ticks>(std::chrono::system_clock::now()));
}

void SetElapsed(double seconds) noexcept {
    s_elapsed = std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds)).count();
}
}  // namespace

SimulatedUtcClock::SimulatedUtcClock(std::filesystem::path preferencesFile)
    : m_preferencesFile(std::move(preferencesFile)),
      // Early in each frame, before any component of the frame reads the clock.
      m_frames(engine::Engine::earlyUpdate().Subscribe([] { SetElapsed(engine::Time::unscaledTimeAsDouble()); })) {
    s_start = StartFor(m_preferencesFile).time_since_epoch().count();
    s_elapsed = 0;
    ZRCore::Utils::TimeUtils::SetClock(&Now);
}

SimulatedUtcClock::~SimulatedUtcClock() {
    ZRCore::Utils::TimeUtils::SetClock(nullptr);
    std::error_code ignored;  // a folder that cannot be stamped starts the next run at the wall clock
    std::filesystem::last_write_time(m_preferencesFile,
                                     std::chrono::file_clock::from_sys(Now()), ignored);
}
