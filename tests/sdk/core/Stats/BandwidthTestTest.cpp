#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Event.h"
#include "platform/engine/Http.h"
#include "sdk/core/Stats/BandwidthTest.h"
#include "sdk/services/Debugging/Debugger.h"
#include "sdk/services/Debugging/SharedSystems.h"
#include "tests/sdk/core/Stats/LowEndSwitch.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RunUntil.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRCore::LowEndDeviceTests {
namespace {

using engine::Http;

constexpr const char* NO_SERVER_URL = "http://127.0.0.1:1/file";
constexpr std::chrono::milliseconds SERVER_DELAY(500);

// Downloads from a real server on 127.0.0.1: the test file, a missing one and a cut-short one.
class BandwidthTestTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debugging::Debugger::Init(SharedSystems::NAMES);
        m_server.routes().Get("/file", [this](const httplib::Request&, httplib::Response& response) {
            ++m_downloads;
            response.set_content(std::string(BandwidthTest::FILE_SIZE, 'x'), "application/octet-stream");
        });
        m_server.routes().Get("/slow-file", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(SERVER_DELAY);
            response.set_content(std::string(BandwidthTest::FILE_SIZE, 'x'), "application/octet-stream");
        });
        m_server.routes().Get("/missing",
                              [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        m_server.routes().Get("/short", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("not the file", "text/html");
        });
        ASSERT_TRUE(m_server.Start());
    }

    void TearDown() override {
        BandwidthTest::SetDownloadURL({});
        EngineTest::TearDown();
    }

    void SwitchOn(std::string url) {
        BandwidthTest::SetDownloadURL(std::move(url));
        m_switch.emplace().Set(true);
    }
    // Runs frames until every request has been answered.
    static void WaitForDownloads() {
        ASSERT_TRUE(zrtest::RunFramesUntil([] { return Http::PendingCount() == 0; }));
    }
    [[nodiscard]] bool Logged(const std::string& text) const { return m_sdkLog.Contains(text); }

    zrtest::LocalHttpServer m_server;
    std::atomic<int> m_downloads = 0;
    zrtest::SdkLogCapture m_sdkLog;
    BandwidthTest m_test;
    std::optional<zrtest::LowEndSwitch> m_switch;
};

TEST_F(BandwidthTestTest, ADownloadGivesTheSpeedAndTheNextPauseMeasuresAgain) {
    SwitchOn(m_server.Url("/file"));
    m_test.DoOnApplicationPause(true);
    m_test.DoOnApplicationPause(true);  // still in flight: no second download
    WaitForDownloads();
    EXPECT_EQ(m_downloads, 1);
    const float speed = m_test.GetBandWidthTestDownloadSpeed();
    EXPECT_GT(speed, 0.0f);
    EXPECT_TRUE(std::isfinite(speed));
    EXPECT_TRUE(Logged("CORE MESSAGE :: [LowEndDeviceTests] Download Time : "));
    EXPECT_TRUE(Logged(" bytes per second"));

    m_test.DoOnApplicationPause(false);
    m_test.DoOnApplicationPause(true);
    WaitForDownloads();
    EXPECT_EQ(m_downloads, 2);
}

// The download takes at least the server's delay and at most the time the test waited, so the speed,
// the file size over the download time in seconds, lies between the two bounds.
TEST_F(BandwidthTestTest, TheSpeedIsTheFileSizeOverTheDownloadTimeInSeconds) {
    SwitchOn(m_server.Url("/slow-file"));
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
    std::string path;  // on the local server; empty: an address where nothing listens
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class BandwidthFailureTest : public BandwidthTestTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(BandwidthFailureTest, AFailedDownloadEndsTheTestForTheRun) {
    SwitchOn(GetParam().path.empty() ? NO_SERVER_URL : m_server.Url(GetParam().path));
    m_test.DoOnApplicationPause(true);
    WaitForDownloads();
    EXPECT_EQ(m_test.GetBandWidthTestDownloadSpeed(), 0.0f);
    EXPECT_TRUE(Logged("CORE MESSAGE :: [LowEndDeviceTests] Error during file download:  "));

    // Even once the file can be had, this run asks no more.
    SwitchOn(m_server.Url("/file"));
    m_test.DoOnApplicationPause(true);
    EXPECT_EQ(Http::PendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BandwidthFailureTest,
                         testing::Values(FailureCase{"NotFound", "/missing"}, FailureCase{"ShortBody", "/short"},
                                         FailureCase{"NoServer", ""}));

struct IdleCase {
    const char* name;
    std::optional<bool> switchedOn;  // none: no settings update yet
    const char* path;                // of the download address; empty: none set
    bool pause;
};
void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.name; }

class BandwidthIdleTest : public BandwidthTestTest, public testing::WithParamInterface<IdleCase> {};

TEST_P(BandwidthIdleTest, StartsNoDownload) {
    if (*GetParam().path != '\0') BandwidthTest::SetDownloadURL(m_server.Url(GetParam().path));
    if (GetParam().switchedOn) m_switch.emplace().Set(*GetParam().switchedOn);
    m_test.DoOnApplicationPause(GetParam().pause);
    EXPECT_EQ(Http::PendingCount(), 0u);
    EXPECT_EQ(m_test.GetBandWidthTestDownloadSpeed(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BandwidthIdleTest,
                         testing::Values(IdleCase{"NoSettingsYet", std::nullopt, "/file", true},
                                         IdleCase{"SwitchedOff", false, "/file", true},
                                         IdleCase{"NoAddressByDefault", true, "", true},
                                         IdleCase{"Resume", true, "/file", false}));

}  // namespace
}  // namespace ZRCore::LowEndDeviceTests
