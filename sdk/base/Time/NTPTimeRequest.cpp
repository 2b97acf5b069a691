#include "sdk/base/Time/NTPTimeRequest.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/os/UdpSocket.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/NTPPacket.h"

namespace ZRCore::Utils {
namespace {

using Debugging::Debugger;

// How often the worker looks at the running flag while no datagram comes.
constexpr std::chrono::milliseconds POLL_STEP{100};
// Room for extension fields and a key and digest after the 48-byte header.
constexpr std::size_t RECEIVE_BUFFER_SIZE = 1024;

// Logs why the exchange failed, unless the try was abandoned; always nothing.
std::nullopt_t Failed(const platform::UdpSocket& socket, const std::atomic<bool>& running) {
    if (running.load(std::memory_order_acquire))
        Debugger::LogSync("NTP - Cannot get time via NTP: " + socket.LastError(), SharedSystems::CORE);
    return std::nullopt;
}

// The server's answer; nothing when the exchange failed or `running` was cleared first.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> Exchange(platform::UdpSocket& socket, const NTPServer& server,
                                                                const std::atomic<bool>& running) {
    const auto peer = socket.SendTo(server.host, server.port, NTPPacket::Request());
    if (!peer) return Failed(socket, running);
    std::array<std::uint8_t, RECEIVE_BUFFER_SIZE> buffer{};
    while (running.load(std::memory_order_acquire)) {
        if (!socket.WaitReadable(POLL_STEP)) {
            if (!socket.LastError().empty()) return Failed(socket, running);
            continue;
        }
        const auto received = socket.ReceiveFrom(buffer);
        if (!received) return Failed(socket, running);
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
    auto attempt = std::make_shared<Try>();
    try {
        std::thread(&NTPTimeRequest::Request, attempt, std::move(server)).detach();
    } catch (const std::system_error& error) {
        Debugger::Log(std::string("NTP - Cannot start the time request: ") + error.what(), SharedSystems::CORE);
        return;
    }
    m_workers.push_back(attempt);
    m_try = std::move(attempt);
}

void NTPTimeRequest::Stop() {
    if (m_try) m_try->running.store(false, std::memory_order_release);
    m_try.reset();
}

bool NTPTimeRequest::HasRoomForAWorker() {
    std::erase_if(m_workers, [](const auto& attempt) { return attempt->finished.load(std::memory_order_acquire); });
    return m_workers.size() < MAX_WORKERS;
}

const std::optional<std::vector<std::uint8_t>>& NTPTimeRequest::ReceivedTimeData() const noexcept {
    static const std::optional<std::vector<std::uint8_t>> nothing;
    return m_try ? m_try->receivedTimeData : nothing;
}

void NTPTimeRequest::Request(const std::shared_ptr<Try>& attempt, const NTPServer& server) {
    {
        platform::UdpSocket socket;
        if (socket.Bind(0, platform::UdpBindAddress::Any)) {
            auto received = Exchange(socket, server, attempt->running);
            // An abandoned try's answer is dropped.
            if (attempt->running.load(std::memory_order_acquire)) attempt->receivedTimeData = std::move(received);
        } else if (attempt->running.load(std::memory_order_acquire)) {
            Debugger::LogSync("NTP - Cannot open UDP port: " + socket.LastError(), SharedSystems::CORE);
        }
        socket.Close();
    }
    attempt->running.store(false, std::memory_order_release);
    attempt->finished.store(true, std::memory_order_release);
}

}  // namespace ZRCore::Utils
