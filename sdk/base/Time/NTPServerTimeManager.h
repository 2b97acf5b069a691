#pragma once
// Network time: asks a time server once per run, so that analytics can stamp events with a time
// that does not depend on the device clock. The launch sequence makes the manager first and
// disposes of it at quit.
//
// A try runs the SNTP exchange on a worker thread (NTPTimeRequest) while a routine on the SDK's
// routine host waits for it on the main thread, at most NTP_TIMEOUT seconds of real time; a try
// that has not answered by then is abandoned, never waited for. A try that brings no usable
// answer is followed, after RELOAD_WAIT_TIME_NO_CONNECTION seconds of real time, by a new one once
// the device reports a network and few enough abandoned workers are still alive; there is no limit
// on the number of tries. Once network time is known the routine is kept, so no new request starts
// in this run.
//
// Main thread only, but for the worker.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Routine.h"
#include "sdk/base/Time/NTPTimeRequest.h"
#include "sdk/base/Time/TimeUtils.h"

namespace ZRCore::Utils {

class NTPServerTimeManager {
public:
    static constexpr std::string_view NTP_SERVER = "pool.ntp.org";
    static constexpr std::uint16_t NTP_SERVER_PORT = 123;
    // Real seconds the routine waits for the worker.
    static constexpr float NTP_TIMEOUT = 2.0f;
    // Real seconds before a new try, and between looks for a network.
    static constexpr float RELOAD_WAIT_TIME_NO_CONNECTION = 3.0f;
    // Failed tries after which HasExceededMaxRetries answers true.
    static constexpr std::int32_t MAX_NTP_RETRIES = 3;

    NTPServerTimeManager() = default;
    // Stops the waiting routine, which refers to this manager, and abandons the try.
    ~NTPServerTimeManager();
    NTPServerTimeManager(const NTPServerTimeManager&) = delete;
    NTPServerTimeManager& operator=(const NTPServerTimeManager&) = delete;

    // Starts a request, unless one is under way or network time is already known.
    void Initialise();
    void DoOnApplicationQuit();
    // Abandons the try under way: its worker closes its socket and ends on its own.
    void Dispose();

    // The network date and time received, advanced by the real time passed since.
    [[nodiscard]] static DateTime NTPDate() noexcept;
    [[nodiscard]] static bool IsTimeInitialized() noexcept;
    // True from the MAX_NTP_RETRIES-th failed try in a row until an answer is used. Analytics asks
    // it to decide whether to wait for network time before sending an event.
    [[nodiscard]] static bool HasExceededMaxRetries() noexcept;

    // Network time became known.
    [[nodiscard]] static ZRCore::Event<>& OnNTPInitialised();
    // A try ended with a result, or a new try was started.
    [[nodiscard]] static ZRCore::Event<>& OnRequestCompleted();

    // The server the next try asks: NTP_SERVER, port NTP_SERVER_PORT, until set. An empty host or
    // port 0 is refused (logged) and changes nothing.
    [[nodiscard]] static const NTPServer& Server() noexcept { return s_server; }
    static void SetServer(NTPServer server);

private:
    void RefreshNetworkTimeAsync();
    engine::Routine WaitForRequest();
    static void SetTime(DateTime networkTime);
    // Forgets the try that failed and starts a new one.
    void Reset();

    // What a run learnt stays with that run: one begun afterwards (a second launch in the process)
    // starts its real-time clock at zero again, so an earlier run's time would be wrong in it, and
    // its failed tries would stop analytics waiting before this run has tried.
    struct RunState {
        bool isTimeInitialized = false;
        DateTime ntpDate{};
        float updateTime = 0.0f;   // real seconds since start-up when ntpDate was set
        std::int32_t attempt = 0;  // failed tries since the last answer used
    };

    static engine::PerRun<RunState> s_thisRun;
    // The server stays across runs, as the host set it.
    static inline NTPServer s_server{std::string(NTP_SERVER), NTP_SERVER_PORT};

    engine::Coroutine m_ntpWaitForRequest;  // empty while idle
    NTPTimeRequest m_request;
};

}  // namespace ZRCore::Utils
