/*
 * Sends and receives IPv4 datagrams over one descriptor, where -1 stands for no socket. Bind and
 * SendTo make the socket through Open when needed, while WaitReadable and ReceiveFrom need one
 * that is already open. These four clear m_lastError on entry, and failures are recorded through
 * Fail. ReceiveFrom never blocks, so the waiting is left to WaitReadable.
 */
#include "platform/os/UdpSocket.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <system_error>
#include <utility>

namespace platform {
namespace {

UdpEndpoint EndpointOf(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    // The port is held in network byte order and must be converted before it is compared or
    // printed.
    return {text, ntohs(address.sin_port)};
}

sockaddr* AsAddress(sockaddr_in& address) noexcept { return reinterpret_cast<sockaddr*>(&address); }

struct FreeAddresses {
    void operator()(addrinfo* addresses) const noexcept { ::freeaddrinfo(addresses); }
};

}  // namespace

UdpSocket::~UdpSocket() { Close(); }

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_lastError(std::move(other.m_lastError)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    // Without this check a self-move would close the very descriptor it means to keep.
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_lastError = std::move(other.m_lastError);
    }
    return *this;
}

bool UdpSocket::Open() {
    // An open socket is kept, so sends after a Bind leave from the bound port.
    if (IsOpen()) return true;
    m_descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    return IsOpen() || FailWithSystemError(errno, "cannot make a UDP socket");
}

bool UdpSocket::Bind(std::uint16_t port, UdpBindAddress address) {
    m_lastError.clear();
    if (!Open()) return false;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(address == UdpBindAddress::Loopback ? INADDR_LOOPBACK : INADDR_ANY);
    if (::bind(m_descriptor, AsAddress(local), sizeof local) == 0) return true;
    // errno is copied first because formatting the message may change it.
    const int error = errno;
    return FailWithSystemError(error, fmt::format("cannot bind to port {}", port));
}

std::uint16_t UdpSocket::LocalPort() const noexcept {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    // An open but unbound socket passes getsockname with port 0, the same answer as a closed one.
    if (!IsOpen() || ::getsockname(m_descriptor, AsAddress(local), &length) != 0) return 0;
    return ntohs(local.sin_port);
}

std::optional<UdpEndpoint> UdpSocket::SendTo(std::string_view host, std::uint16_t port,
                                             std::span<const std::uint8_t> bytes) {
    m_lastError.clear();
    // getaddrinfo needs a terminating null, which a string_view does not promise.
    const std::string name(host);
    if (port == 0) {
        Fail(fmt::format("cannot send to port 0 of '{}'", name));
        return std::nullopt;
    }

    addrinfo hints{};
    // Restricting the lookup to IPv4 is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int resolved = ::getaddrinfo(name.c_str(), nullptr, &hints, &found); resolved != 0) {
        Fail(fmt::format("cannot resolve '{}': {}", name, ::gai_strerror(resolved)));
        return std::nullopt;
    }
    const std::unique_ptr<addrinfo, FreeAddresses> addresses(found);
    // The first address found is the one used. No service was given to the lookup, so the port is
    // filled in afterwards.
    sockaddr_in target = *reinterpret_cast<const sockaddr_in*>(addresses->ai_addr);
    target.sin_port = htons(port);

    if (!Open()) return std::nullopt;
    // Sending an empty datagram returns 0, which is a success.
    if (::sendto(m_descriptor, bytes.data(), bytes.size(), 0, AsAddress(target), sizeof target) >= 0)
        return EndpointOf(target);
    const int error = errno;
    FailWithSystemError(error, fmt::format("cannot send to {}:{}", name, port));
    return std::nullopt;
}

bool UdpSocket::WaitReadable(std::chrono::milliseconds timeout) {
    m_lastError.clear();
    if (!IsOpen()) return Fail("cannot wait on a socket that is not open");
    // A fixed deadline on the steady clock keeps repeated signals from stretching the wait, and
    // changes to the system time do not touch it.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd watched{m_descriptor, POLLIN, 0};
    for (;;) {
        // Rounded up: with 0.4 ms left, truncation would give 0 and end the wait early, while this
        // waits 1 ms.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // poll takes a negative timeout as forever, so a deadline already passed by 5 ms becomes
        // 0, a single look without waiting.
        const int wait = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
        const int ready = ::poll(&watched, 1, wait);
        if (ready >= 0) return ready > 0;
        // A signal cut the wait short: wait out the rest.
        if (errno != EINTR) return FailWithSystemError(errno, "cannot wait for a datagram");
    }
}

std::optional<UdpReceived> UdpSocket::ReceiveFrom(std::span<std::uint8_t> buffer) {
    m_lastError.clear();
    if (!IsOpen()) {
        Fail("cannot receive on a socket that is not open");
        return std::nullopt;
    }
    sockaddr_in sender{};
    socklen_t length = sizeof sender;
    // MSG_TRUNC answers the datagram's full size, so one too large for the buffer shows.
    const ssize_t size =
        ::recvfrom(m_descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC, AsAddress(sender), &length);
    if (size < 0) {
        // Nothing waiting is told in plain words, apart from real system errors, though both
        // answer nullopt.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            Fail("no datagram is waiting");
        else
            FailWithSystemError(errno, "cannot receive");
        return std::nullopt;
    }
    // A 1500-byte datagram read into 512 bytes gives a size of 1500. It has already left the
    // queue, so the next call takes the one after it.
    if (static_cast<std::size_t>(size) > buffer.size()) {
        Fail(fmt::format("a datagram of {} bytes did not fit the {}-byte buffer and was dropped", size, buffer.size()));
        return std::nullopt;
    }
    // A size of 0 is a valid result: an empty datagram arrived, and its sender is known.
    return UdpReceived{static_cast<std::size_t>(size), EndpointOf(sender)};
}

void UdpSocket::Close() noexcept {
    // The member becomes -1 as the descriptor is handed to close, so a second Close does nothing.
    if (IsOpen()) ::close(std::exchange(m_descriptor, -1));
}

bool UdpSocket::Fail(std::string message) {
    m_lastError = std::move(message);
    return false;
}

// Takes the error as an argument rather than reading errno, which calls made in between may have
// changed.
bool UdpSocket::FailWithSystemError(int error, std::string_view action) {
    return Fail(fmt::format("{}: {}", action, std::error_code(error, std::system_category()).message()));
}

}  // namespace platform
