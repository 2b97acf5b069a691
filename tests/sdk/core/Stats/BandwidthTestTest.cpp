/*
 * Drives the bandwidth test against a local HTTP server and checks when it starts a download, what
 * speed it reports and how it reacts to failure. A typical test points the static download server
 * at a URL, publishes the switch, signals a pause and runs frames until no request is pending. The
 * route counts requests and picks its answer from atomics shared with the test, while the captured
 * SDK log shows which message was written. The idle cases check that nothing starts when a
 * condition for the download is not met.
 */
#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Event.h"
#include "platform/engine/Http.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Stats/BandwidthTest.h"
#include "tests/sdk/core/Stats/LowEndSwitch.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RunUntil.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRCore::LowEndDeviceTests {
namespace {

using engine::Http;

constexpr const char* NO_SERVER = "http://127.0.0.1:1";
// Sets the ceiling for the measured speed: a file of 128000 bytes that takes at least 0.5 s cannot
// come out above 256000 bytes per second.
constexpr std::chrono::milliseconds SERVER_DELAY(500);

// What the server answers for the test file.
enum class Answer { File, SlowFile, NotFound, ShortBody };

// Downloads the test file's path from a real server on 127.0.0.1, which answers the file (at once or
// after a delay), no file or a cut-short one.
class BandwidthTestTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debugging::Debugger::Init(SharedSystems::NAMES);
        // The handler runs on a server thread while the test runs frames on its own, so the state
        // they share is atomic. The count goes up before the answer is sent, so a request that has
        // completed is already included in it.
        m_server.routes().Get(std::string(BandwidthTest::DOWNLOAD_PATH),
                              [this](const httplib::Request&, httplib::Response& response) {
                                  ++m_downloads;
                                  switch (m_answer.load()) {
                                      case Answer::File:
                                          response.set_content(std::string(BandwidthTest::FILE_SIZE, 'x'),
                                                               "application/octet-stream");
                                          break;
                                      case Answer::SlowFile:
                                          std::this_thread::sleep_for(SERVER_DELAY);
                                          response.set_content(std::string(BandwidthTest::FILE_SIZE, 'x'),
                                                               "application/octet-stream");
                                          break;
                                      case Answer::NotFound:
                                          response.status = 404;
                                          break;
                                      case Answer::ShortBody:
                                          response.set_content("not the file", "text/html");
                                          break;
                                  }
                              });
        ASSERT_TRUE(m_server.Start());
    }

    void TearDown() override {
        // The download server is static and outlives the fixture. Without this reset a later test
        // in the same process would inherit it, and the NoServerByDefault case would no longer
        // start from the default.
        BandwidthTest::SetDownloadServer({});
        EngineTest::TearDown();
    }

    void SwitchOn(std::string server) {
        BandwidthTest::SetDownloadServer(std::move(server));
        // The switch is built here and not with the fixture because it needs a running engine. A
        // second call destroys the previous switch before the new one publishes.
        m_switch.emplace().Set(true);
    }
    // Runs frames until every request has been answered.
    static void WaitForDownloads() {
        // A failed ASSERT leaves only this helper, so after an unsuccessful wait the calling test
        // still goes on to its own checks.
        ASSERT_TRUE(zrtest::RunFramesUntil([] { return Http::PendingCount() == 0; }));
    }
    [[nodiscard]] bool Logged(const std::string& text) const { return m_sdkLog.Contains(text); }

    zrtest::LocalHttpServer m_server;
    std::atomic<int> m_downloads = 0;
    std::atomic<Answer> m_answer = Answer::File;
    zrtest::SdkLogCapture m_sdkLog;
    BandwidthTest m_test;
    std::optional<zrtest::LowEndSwitch> m_switch;
};

TEST_F(BandwidthTestTest, ADownloadGivesTheSpeedAndTheNextPauseMeasuresAgain) {
    SwitchOn(m_server.Url(""));
    EXPECT_EQ(BandwidthTest::DownloadURL(), m_server.Url(std::string(BandwidthTest::DOWNLOAD_PATH)));
    m_test.DoOnApplicationPause(true);
    m_test.DoOnApplicationPause(true);  // still in flight: no second download
    WaitForDownloads();
    EXPECT_EQ(m_downloads, 1);
    const float speed = m_test.GetBandWidthTestDownloadSpeed();
    EXPECT_GT(speed, 0.0f);
    // An elapsed time of zero would give infinity, which passes the greater-than-zero check above.
    EXPECT_TRUE(std::isfinite(speed));
    EXPECT_TRUE(Logged("CORE MESSAGE :: [LowEndDeviceTests] Download Time : "));
    EXPECT_TRUE(Logged(" bytes per second"));

    // With the first download finished, a new pause is free to start another, so the count reaches
    // 2; the repeated pause above, sent during the download, left it at 1.
    m_test.DoOnApplicationPause(false);
    m_test.DoOnApplicationPause(true);
    WaitForDownloads();
    EXPECT_EQ(m_downloads, 2);
}

// The download takes at least the server's delay and at most the time the test waited, so the speed,
// the file size over the download time in seconds, lies between the two bounds.
TEST_F(BandwidthTestTest, TheSpeedIsTheFileSizeOverTheDownloadTimeInSeconds) {
    m_answer = Answer::SlowFile;
    SwitchOn(m_server.Url(""));
    // The clock starts before the pause and stops after the wait, so it covers the whole download.
    // If the wait took 0.64 s, the speed must lie between 200000 and 256000; dividing by
    // milliseconds instead would give a figure 1000 times smaller, below the lower bound.
    const auto started = std::chrono::steady_clock::now();
    m_test.DoOnApplicationPause(true);
    WaitForDownloads();
    const std::chrono::duration<float> waited = std::chrono::steady_clock::now() - started;
    const std::chrono::duration<float> delay = SERVER_DELAY;

    const float speed = m_test.GetBandWidthTestDownloadSpeed();
    EXPECT_LE(speed, static_cast<float>(BandwidthTest::FILE_SIZE) / delay.count());  // 256000 at 0.5 s
    EXPECT_GE(speed, static_cast<float>(BandwidthTest::FILE_SIZE) / waited.count());
}

struct FailureCase {
    const char* name;
    std::optional<Answer> answer;  // of the local server; none: an address where nothing listens
};
// GoogleTest finds this overload by argument-dependent lookup and shows the case name in its
// output, where it would otherwise dump the struct's bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class BandwidthFailureTest : public BandwidthTestTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(BandwidthFailureTest, AFailedDownloadEndsTheTestForTheRun) {
    if (GetParam().answer) m_answer = *GetParam().answer;
    SwitchOn(GetParam().answer ? m_server.Url("") : NO_SERVER);
    m_test.DoOnApplicationPause(true);
    WaitForDownloads();
    EXPECT_EQ(m_test.GetBandWidthTestDownloadSpeed(), 0.0f);
    EXPECT_TRUE(Logged("CORE MESSAGE :: [LowEndDeviceTests] Error during file download:  "));

    // Even once the file can be had, this run asks no more.
    m_answer = Answer::File;
    SwitchOn(m_server.Url(""));
    m_test.DoOnApplicationPause(true);
    // Checked before any further frame runs, so a request is not given time to finish and drop out
    // of the count.
    EXPECT_EQ(Http::PendingCount(), 0u);
}

// The cases fail at different points: an error status, a successful response with 12 bytes instead
// of 128000, and a connection that cannot be made. ShortBody cannot be told from a good download
// by its status alone.
INSTANTIATE_TEST_SUITE_P(Cases, BandwidthFailureTest,
                         testing::Values(FailureCase{"NotFound", Answer::NotFound},
                                         FailureCase{"ShortBody", Answer::ShortBody},
                                         FailureCase{"NoServer", std::nullopt}));

struct IdleCase {
    const char* name;
    std::optional<bool> switchedOn;  // none: no settings update yet
    bool serverSet;                  // the content-delivery host; none by default
    bool pause;
};
void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.name; }

class BandwidthIdleTest : public BandwidthTestTest, public testing::WithParamInterface<IdleCase> {};

TEST_P(BandwidthIdleTest, StartsNoDownload) {
    if (GetParam().serverSet) BandwidthTest::SetDownloadServer(m_server.Url(""));
    // Without a value no switch is created, so this test publishes no settings at all, which
    // differs from publishing false.
    if (GetParam().switchedOn) m_switch.emplace().Set(*GetParam().switchedOn);
    m_test.DoOnApplicationPause(GetParam().pause);
    EXPECT_EQ(Http::PendingCount(), 0u);
    EXPECT_EQ(m_test.GetBandWidthTestDownloadSpeed(), 0.0f);
}

// Each case breaks just one condition (settings present, switch on, server set, pausing and not
// resuming) and meets the others, so dropping a single check from the code under test makes its
// own case fail.
INSTANTIATE_TEST_SUITE_P(Cases, BandwidthIdleTest,
                         testing::Values(IdleCase{"NoSettingsYet", std::nullopt, true, true},
                                         IdleCase{"SwitchedOff", false, true, true},
                                         IdleCase{"NoServerByDefault", true, false, true},
                                         IdleCase{"Resume", true, true, false}));

}  // namespace
}  // namespace ZRCore::LowEndDeviceTests
