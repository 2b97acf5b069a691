#pragma once
// The start-up recorder: the name of each start-up step, recorded as the step begins, and the report
// of how the start-up went in the analytics event "sdk_init". A failure report names the last
// recorded step as the one that failed, so a step records its name before it creates anything.
// Main thread only.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace ZRCore {

class SDKInitAnalyticsUtils {
public:
    using Clock = std::chrono::system_clock;

    explicit SDKInitAnalyticsUtils(Clock::time_point startTime) noexcept : m_initStartTime(startTime) {}

    void AddInitialisedSystem(std::string systemName);
    [[nodiscard]] const std::vector<std::string>& InitialisedSystems() const noexcept { return m_initialisedSystems; }
    // "sdks_initialised : [a, b ],sdk_failed : [c]": every name but the last, then the last one.
    [[nodiscard]] std::string GetInitialisedSystems() const;
    // Sends "sdk_init": the outcome, the context, whole milliseconds since the recorder was made
    // and, on failure, the report of the systems initialised. Nothing is sent before the facade
    // has its analytics part, since the event goes to the analytics manager.
    void SendSDKInitEvent(bool isInitialised, std::string_view context) const;

private:
    std::vector<std::string> m_initialisedSystems;
    Clock::time_point m_initStartTime;
};

}  // namespace ZRCore
