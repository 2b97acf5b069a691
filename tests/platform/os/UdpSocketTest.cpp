/*
 * Sends real datagrams between sockets on the loopback and checks how the socket tells a timeout
 * from a fault. A test waits with WaitReadable before it receives, because ReceiveFrom answers
 * nullopt when nothing has arrived. After a failed call, LastError holds the message.
 */
#include "platform/os/UdpSocket.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(UdpSocketTest, ADatagramGoesThereAndBackOnTheLoopback) {
    UdpSocket server;
    ASSERT_TRUE(server.Bind()) << server.LastError();
    ASSERT_NE(server.LocalPort(), 0);

    UdpSocket client;
    // The client is never bound by hand: it has port 0 until its first SendTo, and the port it has
    // afterwards is the one the server sees as the sender.
    EXPECT_EQ(client.LocalPort(), 0);
    ASSERT_TRUE(client.SendTo("127.0.0.1", server.LocalPort(), Bytes("ping"))) << client.LastError();
    ASSERT_TRUE(server.WaitReadable(5s)) << server.LastError();
    std::array<std::uint8_t, 64> buffer{};
    const auto request = server.ReceiveFrom(buffer);
    ASSERT_TRUE(request.has_value()) << server.LastError();
    // Only the first size bytes belong to this datagram; the rest of the buffer is left from
    // before.
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + static_cast<long>(request->size)), "ping");
    EXPECT_EQ(request->sender.host, "127.0.0.1");
    EXPECT_EQ(request->sender.port, client.LocalPort());

    // The answer goes back by name, through the resolver.
    ASSERT_TRUE(server.SendTo("localhost", request->sender.port, Bytes("pong"))) << server.LastError();
    ASSERT_TRUE(client.WaitReadable(5s)) << client.LastError();
    const auto reply = client.ReceiveFrom(buffer);
    ASSERT_TRUE(reply.has_value()) << client.LastError();
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + static_cast<long>(reply->size)), "pong");
    EXPECT_EQ(reply->sender.port, server.LocalPort());
}

TEST(UdpSocketTest, WaitingWithNothingToReadTimesOutWithoutAFault) {
    UdpSocket socket;
    ASSERT_TRUE(socket.Bind());
    // A timeout and a fault both return false, and only the empty LastError marks this as a
    // timeout; the closed socket in the next test leaves a message.
    EXPECT_FALSE(socket.WaitReadable(50ms));
    EXPECT_EQ(socket.LastError(), "");

    std::array<std::uint8_t, 8> buffer{};
    EXPECT_EQ(socket.ReceiveFrom(buffer), std::nullopt);
    EXPECT_NE(socket.LastError(), "");
}

TEST(UdpSocketTest, FaultsAreAnsweredWithAMessage) {
    UdpSocket first;
    ASSERT_TRUE(first.Bind());
    UdpSocket second;
    // The port is still held by first, and the message has to name it.
    EXPECT_FALSE(second.Bind(first.LocalPort()));
    EXPECT_NE(second.LastError().find(std::to_string(first.LocalPort())), std::string::npos) << second.LastError();

    UdpSocket closed;
    EXPECT_FALSE(closed.WaitReadable(0ms));
    EXPECT_NE(closed.LastError(), "");
    EXPECT_FALSE(closed.SendTo("127.0.0.1", 0, Bytes("x")));
    EXPECT_NE(closed.LastError(), "");

    // Too large for the buffer: reported, not cut short silently.
    ASSERT_TRUE(second.SendTo("127.0.0.1", first.LocalPort(), Bytes("longer than four")));
    ASSERT_TRUE(first.WaitReadable(5s));
    std::array<std::uint8_t, 4> small{};
    EXPECT_EQ(first.ReceiveFrom(small), std::nullopt);
    EXPECT_NE(first.LastError().find("16 bytes"), std::string::npos) << first.LastError();
}

}  // namespace
}  // namespace platform
