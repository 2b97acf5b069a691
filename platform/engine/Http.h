#pragma once
// The engine's HTTP facility: one client for the process, polled by the frame loop, so that a
// request's completion handler runs on the main thread in a later frame.

#include "platform/net/HttpClient.h"

namespace engine {

class Http {
public:
    static platform::HttpRequestId Send(platform::HttpRequest request,
                                       platform::HttpClient::CompletionHandler onComplete);
    static bool Cancel(platform::HttpRequestId id);
    // HttpClient::DownloadProgress.
    [[nodiscard]] static float DownloadProgress(platform::HttpRequestId id);
    [[nodiscard]] static std::size_t PendingCount();

    // For the frame loop: deliver what finished; and, when the engine stops, abandon the rest.
    static void Poll();
    static void Reset();

private:
    static platform::HttpClient& Client();
};

}  // namespace engine
