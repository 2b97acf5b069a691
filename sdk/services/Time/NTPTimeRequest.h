#pragma once
// One try at network time, on its own worker thread: sends the SNTP request from a fresh socket
// and waits for a datagram from the server until one arrives, sending or receiving fails, or Stop
// is called. Failures are logged (through the logger's posting variants); the datagram is kept
// as it came, for the main thread to check.
//
// The worker touches only its socket, the received datagram and the running flag. The main
// thread reads the datagram only once IsRunning() has turned false: the worker writes it before
// it clears the flag (release), and the reader sees the flag cleared (acquire) before reading.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ZRCore::Utils {

struct NTPServer {
    std::string host;  // a name or a dotted IPv4 address
    std::uint16_t port = 0;
};

class NTPTimeRequest {
public:
    NTPTimeRequest() = default;
    ~NTPTimeRequest() { Stop(); }
    NTPTimeRequest(const NTPTimeRequest&) = delete;
    NTPTimeRequest& operator=(const NTPTimeRequest&) = delete;

    // Stops a try still under way first. Main thread.
    void Start(NTPServer server);
    // Clears the running flag and joins the worker: at most one poll step, or longer while the
    // worker is still resolving the server's name. The worker closes its socket before it ends.
    // Main thread.
    void Stop();

    [[nodiscard]] bool IsRunning() const noexcept { return m_threadRunning.load(std::memory_order_acquire); }
    // The datagram received, or nothing; meaningful only once IsRunning() is false.
    [[nodiscard]] const std::optional<std::vector<std::uint8_t>>& ReceivedTimeData() const noexcept {
        return m_receivedTimeData;
    }

private:
    // The worker thread's body.
    void Request(const NTPServer& server);

    std::thread m_timeRequestThread;
    std::atomic<bool> m_threadRunning = false;
    std::optional<std::vector<std::uint8_t>> m_receivedTimeData;
};

}  // namespace ZRCore::Utils
