/*
 * Keeps a network clock by pairing a received time with the engine's real-time reading at that
 * moment. RefreshNetworkTimeAsync starts a request and the routine WaitForRequest, which polls it
 * once a frame, decodes the answer and passes a usable one to SetTime. After a failure the same
 * routine waits, then calls Reset, which starts the next request and routine. The clock and the
 * failure count live in per-run static state, while the request and the routine's handle belong to
 * the instance.
 */
#include "sdk/base/Time/NTPServerTimeManager.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/base/Time/NTPPacket.h"

namespace ZRCore::Utils {
namespace {

using Debugging::Debugger;

// The device's date format: the invariant culture's general date and time, "MM/dd/yyyy HH:mm:ss".
[[nodiscard]] std::string FormatDeviceDate(DateTime date) {
    // Floor, not truncation, puts a date before 1970 on its own day, so the time of day is never
    // negative.
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day calendar{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(date - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(calendar.month()),
                       static_cast<unsigned>(calendar.day()), static_cast<int>(calendar.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

[[nodiscard]] bool DeviceHasNetwork() noexcept {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

engine::PerRun<NTPServerTimeManager::RunState> NTPServerTimeManager::s_thisRun;

NTPServerTimeManager::~NTPServerTimeManager() {
    if (m_ntpWaitForRequest.IsValid() && CoroutineHelper::Exist())
        CoroutineHelper::Instance()->Stop(m_ntpWaitForRequest);
    Dispose();
}

void NTPServerTimeManager::Initialise() { RefreshNetworkTimeAsync(); }

void NTPServerTimeManager::DoOnApplicationQuit() { Dispose(); }

void NTPServerTimeManager::Dispose() { m_request.Stop(); }

DateTime NTPServerTimeManager::NTPDate() noexcept {
    const RunState& run = s_thisRun.Get();
    // Before an answer is used both fields are zero, so the result is 1970 plus the time since
    // start-up; IsTimeInitialized tells the cases apart. A time stored at 12.0 s and read at 15.25
    // s is advanced by 3250 ms.
    const std::chrono::duration<double> elapsed(engine::Time::realtimeSinceStartup() - run.updateTime);
    return run.ntpDate + std::chrono::round<std::chrono::milliseconds>(elapsed);
}

bool NTPServerTimeManager::IsTimeInitialized() noexcept { return s_thisRun.Get().isTimeInitialized; }

bool NTPServerTimeManager::HasExceededMaxRetries() noexcept { return s_thisRun.Get().attempt >= MAX_NTP_RETRIES; }

ZRCore::Event<>& NTPServerTimeManager::OnNTPInitialised() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& NTPServerTimeManager::OnRequestCompleted() {
    static ZRCore::Event<> event;
    return event;
}

void NTPServerTimeManager::SetServer(NTPServer server) {
    if (server.host.empty() || server.port == 0) {
        Debugger::Error(fmt::format("NTP - The time server needs a host and a port; '{}' port {} was refused.",
                                    server.host, server.port));
        return;
    }
    s_server = std::move(server);
}

void NTPServerTimeManager::RefreshNetworkTimeAsync() {
    if (m_ntpWaitForRequest.IsValid()) return;
    // Start takes its own copy of the server, so a later SetServer affects only the next try.
    m_request.Start(s_server);
    if (CoroutineHelper* host = CoroutineHelper::Instance()) m_ntpWaitForRequest = host->Run(WaitForRequest());
    // With no routine to read its answer the try is pointless (the host has logged why).
    if (!m_ntpWaitForRequest.IsValid()) Dispose();
}

engine::Routine NTPServerTimeManager::WaitForRequest() {
    const double startedAt = engine::Time::realtimeAsDouble();
    while (m_request.IsRunning() && engine::Time::realtimeAsDouble() - startedAt < NTP_TIMEOUT)
        co_await engine::NextFrame{};
    // Stopping also drops the try's state, so ReceivedTimeData is empty below and a timeout takes
    // the failure branch.
    if (m_request.IsRunning()) Dispose();

    // Counted before the outcome is known; a usable answer sets it back to 0. The third failure in
    // a row makes it 3, so the attempt message appears for tries 1 and 2 only.
    std::int32_t& attempt = ++s_thisRun.Get().attempt;
    if (!m_request.IsRunning() && m_request.ReceivedTimeData()) {
        const NTPPacket::Answer answer = NTPPacket::Decode(*m_request.ReceivedTimeData());
        if (answer.IsUsable()) {
            attempt = 0;
            SetTime(answer.transmitTime);
            OnRequestCompleted().Invoke();
            co_return;
        }
        // A refused answer counts as a failed try, so a server that only sends unusable answers
        // still makes HasExceededMaxRetries true and analytics stops waiting for it.
        Debugger::Log(fmt::format("NTP - Error setting NTP. {}", answer.problem), SharedSystems::CORE);
    } else if (attempt < MAX_NTP_RETRIES) {
        Debugger::Log(ZRCore::Format("NTP - Error setting NTP Server Time. Attempt {0}", attempt), SharedSystems::CORE);
    }

    // The wait comes before the look at the network, so even a connected device pauses 3 s. If the
    // network returns after 7 s, the looks at about 3 and 6 s fail and the one at 9 s goes on.
    do {
        co_await engine::WaitForSecondsRealtime{RELOAD_WAIT_TIME_NO_CONNECTION};
    } while (!DeviceHasNetwork());
    while (!m_request.HasRoomForAWorker()) co_await engine::NextFrame{};
    Reset();
    OnRequestCompleted().Invoke();
}

void NTPServerTimeManager::SetTime(DateTime networkTime) {
    RunState& run = s_thisRun.Get();
    // The reading and the date form a pair and are both stored before the event, so its handlers
    // can already call NTPDate.
    run.updateTime = engine::Time::realtimeSinceStartup();
    run.ntpDate = networkTime;
    run.isTimeInitialized = true;
    OnNTPInitialised().Invoke();
    Debugger::Log("NTP - Server Time Set: " + FormatDeviceDate(NTPDate()), SharedSystems::CORE);
}

void NTPServerTimeManager::Reset() {
    s_thisRun.Get().isTimeInitialized = false;
    // Must be emptied before RefreshNetworkTimeAsync, which returns at once while the handle is
    // valid.
    m_ntpWaitForRequest = {};
    Dispose();
    RefreshNetworkTimeAsync();
}

}  // namespace ZRCore::Utils
