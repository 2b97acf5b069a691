#pragma once
// The engine's own analytics switches: whether the engine collects its usage and device
// statistics, limits user tracking, and reports performance. Nothing is collected headless; the
// switches are kept for the game to set and for tests and the host to read. All on by default,
// as the engine ships. Main thread only.

namespace engine {

class Analytics {
public:
    Analytics() = delete;

    [[nodiscard]] static bool enabled() noexcept;
    static void SetEnabled(bool value) noexcept;
    [[nodiscard]] static bool deviceStatsEnabled() noexcept;
    static void SetDeviceStatsEnabled(bool value) noexcept;
    // Off by default.
    [[nodiscard]] static bool limitUserTracking() noexcept;
    static void SetLimitUserTracking(bool value) noexcept;
};

class PerformanceReporting {
public:
    PerformanceReporting() = delete;

    [[nodiscard]] static bool enabled() noexcept;
    static void SetEnabled(bool value) noexcept;
};

}  // namespace engine
