#pragma once
// The download speed of the device: the test file DOWNLOAD_PATH on the maker's content-delivery
// host is fetched at a pause of the application while the low-end device tests are switched on and
// the host is set. The result lives in memory for the run. Main thread only.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "sdk/core/Stats/LowEndDeviceTest.h"

namespace ZRCore::LowEndDeviceTests {

class BandwidthTest final : public LowEndDeviceTest {
public:
    // Bytes of the test file.
    static constexpr std::int32_t FILE_SIZE = 128000;

    static constexpr std::string_view DOWNLOAD_PATH = "/tolmar-resources/creative-performance-check/test-file-125KB";

    // The content-delivery host ("https://cdn.example"): a deployment setting rather than a
    // built-in host, so that no build measures against an address nobody configured. Empty, the
    // default: the test does not run.
    static void SetDownloadServer(std::string server) { s_downloadServer = std::move(server); }
    // The server followed by DOWNLOAD_PATH; empty while no server is set.
    [[nodiscard]] static std::string DownloadURL();

    BandwidthTest() = default;
    // Drops a download still in flight, whose completion would otherwise find the test gone.
    ~BandwidthTest();

    // A pause starts a download unless one is in flight or one has failed in this run.
    void DoOnApplicationPause(bool paused);
    // Bytes per second of the last successful download; 0 until one has succeeded.
    [[nodiscard]] float GetBandWidthTestDownloadSpeed() const noexcept { return m_downloadSpeed; }

private:
    using Clock = std::chrono::steady_clock;

    void HandleDownloadFinished(const platform::HttpResponse& response);
    // Ends the test for the run: a device that cannot fetch the file once is not asked again.
    void Fail(std::string_view reason);

    float m_downloadTime = 0.0f;  // seconds
    float m_downloadSpeed = 0.0f;
    platform::HttpRequestId m_download = platform::INVALID_HTTP_REQUEST_ID;
    Clock::time_point m_downloadStarted;
    bool m_failed = false;

    static inline std::string s_downloadServer;
};

}  // namespace ZRCore::LowEndDeviceTests
