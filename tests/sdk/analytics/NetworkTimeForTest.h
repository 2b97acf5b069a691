/*
 * Answers a single time request from a responder thread while the time manager asks, then runs
 * frames until the manager reports the time as known.
 */
#pragma once
// Makes network time known for the run: one real exchange with a time server on 127.0.0.1.

#include <array>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/os/UdpSocket.h"
#include "sdk/base/Time/NTPServerTimeManager.h"
#include "tests/sdk/base/Time/NTPAnswers.h"
#include "tests/support/RunUntil.h"

namespace zrtest {

inline void MakeNetworkTimeKnown() {
    using ZRCore::Utils::NTPServerTimeManager;
    platform::UdpSocket server;
    ASSERT_TRUE(server.Bind()) << server.LastError();
    // The port exists only after Bind, and the manager must know it before Initialise.
    NTPServerTimeManager::SetServer({"127.0.0.1", server.LocalPort()});
    std::thread responder([&server] {
        std::array<std::uint8_t, 256> buffer{};
        // The limit lets join return even if no request comes.
        if (!server.WaitReadable(std::chrono::seconds(10))) return;
        if (const auto received = server.ReceiveFrom(buffer)) {
            EXPECT_TRUE(server.SendTo(received->sender.host, received->sender.port, MakeNTPAnswer({})));
        }
    });
    NTPServerTimeManager manager;
    manager.Initialise();
    // Joined before the next ASSERT, whose early return would otherwise destroy a running thread
    // and end the process.
    responder.join();
    ASSERT_TRUE(RunFramesUntil(&NTPServerTimeManager::IsTimeInitialized));
    manager.DoOnApplicationQuit();
}

}  // namespace zrtest
