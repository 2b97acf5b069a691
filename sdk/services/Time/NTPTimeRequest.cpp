#include "sdk/services/Time/NTPTimeRequest.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <system_error>
#include <utility>

#include "platform/os/UdpSocket.h"
#include "sdk/services/Debugging/Debugger.h"
#include "sdk/services/Debugging/SharedSystems.h"
#include "sdk/services/Time/NTPPacket.h"

namespace ZRCore::Utils {
namespace {

using Debugging::Debugger;

// How often the worker looks at the running flag while no datagram comes.
constexpr std::chrono::milliseconds POLL_STEP{100};
// Room for extension fields and a key and digest after the 48-byte header.
constexpr std::size_t RECEIVE_BUFFER_SIZE = 1024;

// Logs why the exchange failed; always nothing.
std::nullopt_t Failed(const platform::UdpSocket& socket) {
    Debugger::LogSync("NTP - Cannot get time via NTP: " + socket.LastError(), SharedSystems::CORE);
    return std::nullopt;
}

// The server's answer; nothing when the exchange failed or `running` was cleared first.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> Exchange(platform::UdpSocket& socket, const NTPServer& server,
                                                                const std::atomic<bool>& running) {
    const auto peer = socket.SendTo(server.host, server.port, NTPPacket::Request());
    if (!peer) return Failed(socket);
    std::array<std::uint8_t, RECEIVE_BUFFER_SIZE> buffer{};
    while (running.load(std::memory_order_acquire)) {
        if (!socket.WaitReadable(POLL_STEP)) {
            if (!socket.LastError().empty()) return Failed(socket);
            continue;
        }
        const auto received = socket.ReceiveFrom(buffer);
        if (!received) return Failed(socket);
        // A datagram from anyone but the server is no answer to this request.
        if (received->sender == *peer)
            return std::vector<std::uint8_t>(buffer.begin(),
                                             buffer.begin() + static_cast<std::ptrdiff_t>(received->size));
    }
    return std::nullopt;
}

}  // namespace

void NTPTimeRequest::Start(NTPServer server) {
    Stop();
    m_receivedTimeData.reset();
    m_threadRunning.store(true, std::memory_order_release);
    try {
        m_timeRequestThread = std::thread(&NTPTimeRequest::Request, this, std::move(server));
    } catch (const std::system_error& error) {
        m_threadRunning.store(false, std::memory_order_release);
        Debugger::Log(std::string("NTP - Cannot start the time request: ") + error.what(), SharedSystems::CORE);
    }
}

void NTPTimeRequest::Stop() {
    m_threadRunning.store(false, std::memory_order_release);
    if (m_timeRequestThread.joinable()) m_timeRequestThread.join();
}

void NTPTimeRequest::Request(const NTPServer& server) {
    platform::UdpSocket socket;
    if (socket.Bind(0, platform::UdpBindAddress::Any))
        m_receivedTimeData = Exchange(socket, server, m_threadRunning);
    else
        Debugger::LogSync("NTP - Cannot open UDP port: " + socket.LastError(), SharedSystems::CORE);
    socket.Close();
    m_threadRunning.store(false, std::memory_order_release);
}

}  // namespace ZRCore::Utils
