/*
 * Drives NTPServerTimeManager against a UDP socket on the local machine that plays the time
 * server. A test starts the manager, takes the request its worker thread sent, answers the
 * sender's port, and runs frames until the outcome appears. Frames let the manager act, while
 * short sleeps give the worker real time. The server, the network time and the count of failed
 * tries are reached through static members, so they are shared by all managers of a launch.
 * Subscriptions in the fixture gather log lines and count events for the checks.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/os/UdpSocket.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/NTPPacket.h"
#include "sdk/base/Time/NTPServerTimeManager.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "tests/sdk/base/Time/NTPAnswers.h"
#include "tests/support/EngineTest.h"

namespace ZRCore::Utils {
namespace {

using namespace std::chrono_literals;
using Debugging::Debugger;
using zrtest::EPOCH_MS_2024;
using zrtest::MakeNTPAnswer;
using zrtest::NTPAnswerFields;

using Bytes = std::vector<std::uint8_t>;

// The client is the address and port the request came from, which is where the answer has to go.
struct TimeRequest {
    Bytes bytes;
    platform::UdpEndpoint client;
};

// The request of the try under way at a test's time server. Each test takes every try's request
// as the try starts, so the one waiting is the newest.
TimeRequest TakeRequest(platform::UdpSocket& server) {
    // Larger than the 48 bytes of a request, so an overlong one is seen at its real size.
    std::array<std::uint8_t, 256> buffer{};
    // Bounds a wait that only a fault makes long.
    if (!server.WaitReadable(10s)) {
        // Not a fatal assertion, because those work only in functions that return void. The caller
        // goes on with an empty request.
        ADD_FAILURE() << "No request came. " << server.LastError();
        return {};
    }
    const auto received = server.ReceiveFrom(buffer);
    if (!received) {
        ADD_FAILURE() << server.LastError();
        return {};
    }
    return {Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(received->size)), received->sender};
}

void Answer(platform::UdpSocket& server, const TimeRequest& request, const Bytes& answer) {
    EXPECT_TRUE(server.SendTo(request.client.host, request.client.port, answer)) << server.LastError();
}

class NTPServerTimeManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        // Added ahead of the base set-up, so that an engine start made there already runs the
        // hook.
        engine::Engine::AddStartupHook(&ActionsDispatcher::Initialize);
        EngineTest::SetUp();
        Debugger::Init(SharedSystems::NAMES);
        ASSERT_TRUE(m_server.Bind()) << m_server.LastError();
        // Bind was given no port, so the manager has to be told the one the socket actually got.
        NTPServerTimeManager::SetServer({"127.0.0.1", m_server.LocalPort()});
    }

    void TearDown() override {
        // The manager quits before the engine is taken down. Some tests have already quit it by
        // then, so a second quit must be harmless.
        m_manager.DoOnApplicationQuit();
        EngineTest::TearDown();
    }

    // Runs frames, each after a pause for the worker's thread, until `done` holds: fewer frames than
    // fill one try's wait for the worker.
    void RunFramesUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so the loop stops right after the frame that
        // fulfils it. It is evaluated once more after the loop and must therefore be repeatable.
        for (int frame = 0; frame < 100 && !done(); ++frame) {
            std::this_thread::sleep_for(5ms);
            RunFrames(1);
        }
        EXPECT_TRUE(done());
    }

    // Counts the lines that contain the fragment, each line once, whereas Logged needs the whole
    // line to match.
    [[nodiscard]] int CountLines(std::string_view fragment) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [fragment](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }
    [[nodiscard]] bool Logged(std::string_view line) const {
        return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
    }

    platform::UdpSocket m_server;
    NTPServerTimeManager m_manager;
    std::vector<std::string> m_lines;
    int m_initialised = 0;
    int m_completed = 0;

private:
    // The subscriptions are declared after the lines and counters their callbacks write to, so
    // they are destroyed before them. They exist from construction on and also catch what is
    // logged during SetUp.
    ZRCore::Subscription m_sink =
        Debugger::LineWritten().Subscribe([this](const std::string& line) { m_lines.push_back(line); });
    ZRCore::Subscription m_onInitialised =
        NTPServerTimeManager::OnNTPInitialised().Subscribe([this] { ++m_initialised; });
    ZRCore::Subscription m_onCompleted =
        NTPServerTimeManager::OnRequestCompleted().Subscribe([this] { ++m_completed; });
};

TEST_F(NTPServerTimeManagerTest, AServerAnswerSetsNetworkTimeForTheRun) {
    TimeRequest request;
    // Answers from a thread of its own, so the reply can arrive while the main thread is still
    // starting the manager. The request is written there and may be read only after the join.
    std::thread responder([&] {
        request = TakeRequest(m_server);
        Answer(m_server, request, MakeNTPAnswer({.fraction = 0x8000'0000}));
    });
    m_manager.Initialise();
    responder.join();
    RunFramesUntil(&NTPServerTimeManager::IsTimeInitialized);

    const auto expectedRequest = NTPPacket::Request();
    EXPECT_EQ(request.bytes, Bytes(expectedRequest.begin(), expectedRequest.end()));
    // Exact because the frames stopped as soon as the time was set. The fraction 0x80000000 is
    // half a second, and the logged line shows whole seconds only.
    EXPECT_EQ(TimeUtils::GetEpochTimeMillsNTP(), EPOCH_MS_2024 + 500);
    EXPECT_TRUE(Logged("CORE MESSAGE :: NTP - Server Time Set: 01/01/2024 00:00:00"));
    EXPECT_EQ(m_initialised, 1);
    EXPECT_EQ(m_completed, 1);
    EXPECT_FALSE(NTPServerTimeManager::HasExceededMaxRetries());

    // Network time moves on with the engine's real time, whatever number of frames that took.
    const double before = engine::Time::realtimeAsDouble();
    RunFor(1.0f);
    // Rounded, not truncated, since a difference of doubles can fall just short of a whole
    // millisecond.
    const auto elapsedMs = static_cast<std::int64_t>(std::lround((engine::Time::realtimeAsDouble() - before) * 1000.0));
    EXPECT_GT(elapsedMs, 0);
    EXPECT_EQ(TimeUtils::GetEpochTimeMillsNTP(), EPOCH_MS_2024 + 500 + elapsedMs);

    // Known once, never asked again: a new try would have timed out and logged by now.
    m_manager.Initialise();
    RunFor(10.0f);
    EXPECT_EQ(CountLines("Attempt"), 0);
    EXPECT_EQ(m_completed, 1);
}

// A second launch in the same process: the engine starts again, its real-time clock from zero.
void LaunchAgain() {
    engine::Engine::Stop();
    engine::Engine::Start();
}

TEST_F(NTPServerTimeManagerTest, ALaunchAfterwardsKnowsNeitherTheTimeNorTheFailedTriesOfAnEarlierOne) {
    m_manager.Initialise();
    // Waits for the worker's request and then answers on the test's own thread. The worker's wait
    // leaves time for that.
    Answer(m_server, TakeRequest(m_server), MakeNTPAnswer({}));
    RunFramesUntil(&NTPServerTimeManager::IsTimeInitialized);
    LaunchAgain();
    EXPECT_FALSE(NTPServerTimeManager::IsTimeInitialized());
    EXPECT_EQ(TimeUtils::GetEpochTimeMillsNTP(), std::nullopt);

    NTPServerTimeManager second;
    second.Initialise();
    for (int attempt = 1; attempt <= NTPServerTimeManager::MAX_NTP_RETRIES; ++attempt) {
        // Zero seconds with the default zero fraction is refused, which makes this a failed try.
        Answer(m_server, TakeRequest(m_server), MakeNTPAnswer({.seconds = 0}));
        RunFramesUntil([&] { return CountLines("has no transmit time") == attempt; });
        // Passes the reload wait by a little, so the next try has started and the loop can take
        // its request.
        RunFor(NTPServerTimeManager::RELOAD_WAIT_TIME_NO_CONNECTION + 0.1f);
    }
    ASSERT_TRUE(NTPServerTimeManager::HasExceededMaxRetries());
    second.DoOnApplicationQuit();
    LaunchAgain();
    EXPECT_FALSE(NTPServerTimeManager::HasExceededMaxRetries());
}

struct RefusalCase {
    const char* name;
    NTPAnswerFields fields;
    const char* line;
};
void PrintTo(const RefusalCase& refusalCase, std::ostream* out) { *out << refusalCase.name; }

// The fixture is an ordinary one, so the parameter comes in through WithParamInterface as a second
// base.
class NTPServerTimeManagerRefusalTest : public NTPServerTimeManagerTest,
                                        public testing::WithParamInterface<RefusalCase> {};

TEST_P(NTPServerTimeManagerRefusalTest, ARefusedAnswerIsAFailedTryRetriedAfterTheReloadWait) {
    m_manager.Initialise();
    for (int attempt = 1; attempt <= NTPServerTimeManager::MAX_NTP_RETRIES; ++attempt) {
        SCOPED_TRACE(attempt);
        Answer(m_server, TakeRequest(m_server), MakeNTPAnswer(GetParam().fields));
        RunFramesUntil([&] { return CountLines(GetParam().line) == attempt; });
        EXPECT_FALSE(NTPServerTimeManager::IsTimeInitialized());
        // The limit counts as exceeded with the last permitted failure itself, not with the one
        // after it.
        EXPECT_EQ(NTPServerTimeManager::HasExceededMaxRetries(), attempt == NTPServerTimeManager::MAX_NTP_RETRIES);

        // The two runs enclose the 3 s reload wait: at 2.9 s the try is not yet complete, at 3.1 s
        // it is. A failed try thus reports completion after its wait, not when the answer is
        // refused.
        RunFor(2.9f);
        EXPECT_EQ(m_completed, attempt - 1);
        RunFor(0.2f);
        EXPECT_EQ(m_completed, attempt);
    }
    // The numbered Attempt lines belong to tries that time out, and a refused answer logs its
    // reason instead.
    EXPECT_EQ(CountLines("Attempt"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NTPServerTimeManagerRefusalTest,
    testing::Values(
        RefusalCase{
            "TooShort", {.size = 47}, "CORE MESSAGE :: NTP - Error setting NTP. received time data is too short"},
        RefusalCase{
            "ClientMode", {.header = 0x23}, "NTP - Error setting NTP. received time data is not a server's answer"},
        RefusalCase{
            "NoTransmitTime", {.seconds = 0}, "NTP - Error setting NTP. received time data has no transmit time"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(NTPServerTimeManagerTest, UnansweredTriesAreLoggedTwiceAndCountedUntilAnAnswer) {
    // Each try waits 2 s for the worker, then 3 s before the next: tries start at 0, 5, 10 and 15 s.
    m_manager.Initialise();
    for (int attempt = 1; attempt <= NTPServerTimeManager::MAX_NTP_RETRIES; ++attempt) {
        SCOPED_TRACE(attempt);
        // Stops half a second after each time-out: 2.5 s for the try begun at 0 s, then 7.5 s and
        // 12.5 s for those begun at 5 and 10 s. The wait that follows is still running, so that
        // try is not yet counted as completed.
        RunFor(attempt == 1 ? 2.5f : 5.0f);
        (void)TakeRequest(m_server);
        EXPECT_EQ(NTPServerTimeManager::HasExceededMaxRetries(), attempt == NTPServerTimeManager::MAX_NTP_RETRIES);
        EXPECT_EQ(m_completed, attempt - 1);
    }
    EXPECT_TRUE(Logged("CORE MESSAGE :: NTP - Error setting NTP Server Time. Attempt 1"));
    EXPECT_TRUE(Logged("CORE MESSAGE :: NTP - Error setting NTP Server Time. Attempt 2"));
    // Later failures still count towards the limit but add no line.
    EXPECT_EQ(CountLines("Attempt"), 2);

    // From 12.5 s this reaches 15.1 s, just after the next try begins. Tries go on past the limit,
    // and an answer clears the exceeded state.
    RunFor(2.6f);
    Answer(m_server, TakeRequest(m_server), MakeNTPAnswer({}));
    RunFramesUntil(&NTPServerTimeManager::IsTimeInitialized);
    EXPECT_FALSE(NTPServerTimeManager::HasExceededMaxRetries());
    EXPECT_EQ(TimeUtils::GetEpochTimeMillsNTP(), EPOCH_MS_2024);
}

TEST_F(NTPServerTimeManagerTest, WithoutANetworkTheNextTryWaitsForOne) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The first try goes out even without a network; reachability is looked at only before a
    // further one.
    m_manager.Initialise();
    (void)TakeRequest(m_server);
    RunFor(11.5f);  // the try timed out at 2 s; no network at 5, 8 and 11 s
    EXPECT_TRUE(Logged("CORE MESSAGE :: NTP - Error setting NTP Server Time. Attempt 1"));
    EXPECT_EQ(m_completed, 0);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Runs from 11.5 to 14.5 s, past the next look at 14 s, which now finds a network and lets the
    // second try start.
    RunFor(3.0f);
    EXPECT_EQ(m_completed, 1);
    EXPECT_EQ(TakeRequest(m_server).bytes.size(), NTPPacket::NTP_BUFFER_SIZE);
}

TEST_F(NTPServerTimeManagerTest, QuitAbandonsTheWorkerWhichClosesItsSocketOnItsOwn) {
    m_manager.Initialise();
    // The request's source port is the port of the worker's own socket, which makes the life of
    // that socket visible from outside.
    const std::uint16_t workerPort = TakeRequest(m_server).client.port;
    RunFrames(10);
    platform::UdpSocket probe;
    EXPECT_FALSE(probe.Bind(workerPort, platform::UdpBindAddress::Any)) << "the worker still waits on its port";

    m_manager.DoOnApplicationQuit();
    // The worker ends at its next look at the flag; the quit did not wait for it.
    platform::UdpSocket reuse;
    bool reused = false;
    // Keeps trying until the port can be bound, at most 500 times with 10 ms between, about 5 s.
    // The assignment inside the condition ends the loop at the first success.
    for (int look = 0; look < 500 && !(reused = reuse.Bind(workerPort, platform::UdpBindAddress::Any)); ++look)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(reused) << reuse.LastError();
}

TEST_F(NTPServerTimeManagerTest, AServerNeedsAHostAndAPort) {
    // Kept by value, so a replaced server would show as a difference below.
    const NTPServer before = NTPServerTimeManager::Server();
    // Each call lacks one of the two parts. Both must log an error and leave the server set in
    // SetUp in place.
    NTPServerTimeManager::SetServer({"", 123});
    NTPServerTimeManager::SetServer({"time.example", 0});
    EXPECT_EQ(NTPServerTimeManager::Server().host, before.host);
    EXPECT_EQ(NTPServerTimeManager::Server().port, before.port);
    EXPECT_EQ(CountLines("DEFAULT ERROR :: NTP - The time server needs a host and a port"), 2);
}

}  // namespace
}  // namespace ZRCore::Utils
