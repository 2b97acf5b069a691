#pragma once
// One try at network time, on its own worker thread: sends the SNTP request from a fresh socket
// and waits for a datagram from the server until one arrives, sending or receiving fails, or the
// try is abandoned. Failures are logged (through the logger's posting variants); the datagram is
// kept as it came, for the main thread to check.
//
// The main thread never waits for a worker: an abandoned try's worker ends on its own (within a
// poll step, or once a name lookup returns), closes its socket and drops what it received. The
// worker shares only its try's state with the main thread: the datagram and the running flag. The
// main thread reads the datagram only once IsRunning() has turned false: the worker writes it
// before it clears the flag (release), and the reader sees the flag cleared (acquire) before
// reading.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZRCore::Utils {

struct NTPServer {
    std::string host;  // a name or a dotted IPv4 address
    std::uint16_t port = 0;
};

class NTPTimeRequest {
public:
    // Workers alive at once, abandoned ones included, beyond which no new try starts: a server
    // whose name never resolves would otherwise gather a thread per try.
    static constexpr std::size_t MAX_WORKERS = 4;

    NTPTimeRequest() = default;
    ~NTPTimeRequest() { Stop(); }
    NTPTimeRequest(const NTPTimeRequest&) = delete;
    NTPTimeRequest& operator=(const NTPTimeRequest&) = delete;

    // Abandons a try still under way first. Main thread.
    void Start(NTPServer server);
    // Abandons the try under way, if any; returns at once. Main thread.
    void Stop();
    // Whether fewer than MAX_WORKERS workers are still alive. Main thread.
    [[nodiscard]] bool HasRoomForAWorker();

    [[nodiscard]] bool IsRunning() const noexcept {
        return m_try && m_try->running.load(std::memory_order_acquire);
    }
    // The datagram received, or nothing; meaningful only once IsRunning() is false.
    [[nodiscard]] const std::optional<std::vector<std::uint8_t>>& ReceivedTimeData() const noexcept;

private:
    struct Try {
        std::atomic<bool> running = true;  // cleared by the worker when it ends, or to abandon it
        std::atomic<bool> finished = false;
        std::optional<std::vector<std::uint8_t>> receivedTimeData;
    };

    // The worker thread's body.
    static void Request(const std::shared_ptr<Try>& attempt, const NTPServer& server);

    std::shared_ptr<Try> m_try;  // the try under way or last ended; null once abandoned
    std::vector<std::shared_ptr<const Try>> m_workers;  // tries whose workers may still be alive
};

}  // namespace ZRCore::Utils
