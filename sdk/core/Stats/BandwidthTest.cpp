#include "sdk/core/Stats/BandwidthTest.h"

#include <string>
#include <utility>

#include "platform/engine/Format.h"
#include "platform/engine/Http.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRCore::LowEndDeviceTests {

using Debugging::Debugger;

std::string BandwidthTest::DownloadURL() {
    return s_downloadServer.empty() ? std::string() : s_downloadServer + std::string(DOWNLOAD_PATH);
}

BandwidthTest::~BandwidthTest() {
    if (m_download != platform::INVALID_HTTP_REQUEST_ID) engine::Http::Cancel(m_download);
}

void BandwidthTest::DoOnApplicationPause(bool paused) {
    // No server is set by default: the test downloads nothing until the deployment names one.
    if (!paused || !IsLowEndDeviceSupportTestEnabled() || s_downloadServer.empty()) return;
    if (m_download != platform::INVALID_HTTP_REQUEST_ID || m_failed) return;

    platform::HttpRequest request;
    request.url = DownloadURL();
    m_downloadStarted = Clock::now();
    m_download = engine::Http::Send(
        std::move(request), [this](const platform::HttpResponse& response) { HandleDownloadFinished(response); });
    if (m_download == platform::INVALID_HTTP_REQUEST_ID) Fail("the request could not be sent");
}

void BandwidthTest::HandleDownloadFinished(const platform::HttpResponse& response) {
    // Timed at the completion itself: a routine polling for it would also count the frames, and
    // any pause, until it next ran.
    const std::chrono::duration<float> elapsed = Clock::now() - m_downloadStarted;
    m_download = platform::INVALID_HTTP_REQUEST_ID;
    if (!response.Succeeded()) {
        Fail(response.errorMessage);
        return;
    }
    // Anything but the whole file (a captive portal's page, a cut transfer) measures nothing.
    if (response.body.size() != static_cast<std::size_t>(FILE_SIZE)) {
        Fail(Format("received {0} of {1} bytes", response.body.size(), FILE_SIZE));
        return;
    }
    // Seconds to the clock's resolution: a whole-millisecond count reads 0 for a fast local transfer.
    m_downloadTime = elapsed.count();
    m_downloadSpeed = static_cast<float>(FILE_SIZE) / m_downloadTime;
    Debugger::Log(Format("[LowEndDeviceTests] Download Time : {0}, Download Speed: {1} bytes per second",
                         m_downloadTime, m_downloadSpeed),
                  SharedSystems::CORE);
}

void BandwidthTest::Fail(std::string_view reason) {
    m_failed = true;
    Debugger::Log("[LowEndDeviceTests] Error during file download:  " + std::string(reason), SharedSystems::CORE);
}

}  // namespace ZRCore::LowEndDeviceTests
