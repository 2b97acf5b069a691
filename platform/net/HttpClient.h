#pragma once
// HTTP over curl's multi interface, driven by the frame loop: no thread of ours.
//
// Send starts a transfer and returns at once; Poll, called once a frame on the main thread, moves
// every transfer on without blocking and calls the completion handlers of those that finished.
// A handler therefore never runs inside Send, and runs on the thread that polls. A request that
// cannot be sent is logged and answered with INVALID_HTTP_REQUEST_ID; its handler never runs.
//
// A handler that throws: the finished transfer is fully accounted for before its handler runs,
// the exception reaches the caller of Poll, and any other finished requests get their handlers
// called from the next Poll.

#include <curl/curl.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

class HttpTransfer;

class HttpClient {
public:
    using CompletionHandler = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Abandons what is still pending, without calling handlers.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    [[nodiscard]] HttpRequestId Send(HttpRequest request, CompletionHandler onComplete);
    // Drops a request whose handler has not run yet, so that it never runs; false for any other id.
    bool Cancel(HttpRequestId id);
    void Poll();
    // The share of a request's body received so far, 0 to 1 (HttpTransfer::DownloadProgress): 1 once
    // it has finished, 0 for an id that is not pending.
    [[nodiscard]] float DownloadProgress(HttpRequestId id) const noexcept;
    // Requests whose handlers have not run yet.
    [[nodiscard]] std::size_t PendingCount() const noexcept;

private:
    struct CleanupMulti {
        void operator()(CURLM* multi) const noexcept { curl_multi_cleanup(multi); }
    };
    struct InFlight {
        std::unique_ptr<HttpTransfer> transfer;
        CompletionHandler onComplete;
    };
    struct Finished {
        HttpRequestId id;
        HttpResponse response;
        CompletionHandler onComplete;
    };

    void CollectFinished();
    void DeliverFinished();
    void Detach(const HttpTransfer& transfer) noexcept;

    std::unique_ptr<CURLM, CleanupMulti> m_multi;
    std::unordered_map<HttpRequestId, InFlight> m_inFlight;
    std::deque<Finished> m_finished;  // handlers still to call, in the order the transfers ended
    HttpRequestId m_nextId = INVALID_HTTP_REQUEST_ID + 1;
};

}  // namespace platform
