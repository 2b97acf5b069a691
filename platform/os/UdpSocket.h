#pragma once
// An IPv4 UDP socket that closes itself. Network faults are answered as false or nullopt, with
// LastError() saying what failed; nothing here throws for them. The socket is made by the first
// Bind or SendTo (a send from an unbound socket gets an ephemeral port). Used by one thread at a
// time.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class UdpBindAddress { Loopback, Any };

struct UdpEndpoint {
    std::string host;  // dotted IPv4 address
    std::uint16_t port = 0;

    friend bool operator==(const UdpEndpoint&, const UdpEndpoint&) = default;
};

struct UdpReceived {
    std::size_t size = 0;
    UdpEndpoint sender;
};

class UdpSocket {
public:
    UdpSocket() noexcept = default;
    ~UdpSocket();
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Port 0 lets the system choose; LocalPort() tells which.
    [[nodiscard]] bool Bind(std::uint16_t port = 0, UdpBindAddress address = UdpBindAddress::Loopback);
    // 0 while the socket has no port.
    [[nodiscard]] std::uint16_t LocalPort() const noexcept;
    // The host is a name (resolved each call) or a dotted address. Answers the endpoint the name
    // resolved to, so that a caller can tell its peer's answers from other datagrams.
    [[nodiscard]] std::optional<UdpEndpoint> SendTo(std::string_view host, std::uint16_t port,
                                                    std::span<const std::uint8_t> bytes);
    // True once a datagram waits. False when the time ran out (LastError() empty) or on a fault.
    [[nodiscard]] bool WaitReadable(std::chrono::milliseconds timeout);
    // Takes the waiting datagram without blocking; nullopt when none waits or it does not fit.
    [[nodiscard]] std::optional<UdpReceived> ReceiveFrom(std::span<std::uint8_t> buffer);
    void Close() noexcept;

    [[nodiscard]] bool IsOpen() const noexcept { return m_descriptor >= 0; }
    // Why the last call failed; empty after a call that succeeded.
    [[nodiscard]] const std::string& LastError() const noexcept { return m_lastError; }

private:
    [[nodiscard]] bool Open();
    // Record the failure; always false.
    bool Fail(std::string message);
    bool FailWithSystemError(int error, std::string_view action);

    int m_descriptor = -1;
    std::string m_lastError;
};

}  // namespace platform
