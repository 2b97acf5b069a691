/*
 * Keeps four independent process-wide flags behind static getters and setters. Setting one changes
 * no other, and no code here acts on them; the values last for the run and start afresh with the
 * next.
 */
#include "platform/engine/Analytics.h"

namespace engine {
namespace {

bool s_enabled = true;
bool s_deviceStatsEnabled = true;
// Starts false, unlike the other three flags.
bool s_limitUserTracking = false;
bool s_performanceReporting = true;

}  // namespace

bool Analytics::enabled() noexcept { return s_enabled; }
void Analytics::SetEnabled(bool value) noexcept { s_enabled = value; }
bool Analytics::deviceStatsEnabled() noexcept { return s_deviceStatsEnabled; }
void Analytics::SetDeviceStatsEnabled(bool value) noexcept { s_deviceStatsEnabled = value; }
bool Analytics::limitUserTracking() noexcept { return s_limitUserTracking; }
void Analytics::SetLimitUserTracking(bool value) noexcept { s_limitUserTracking = value; }

bool PerformanceReporting::enabled() noexcept { return s_performanceReporting; }
void PerformanceReporting::SetEnabled(bool value) noexcept { s_performanceReporting = value; }

}  // namespace engine
