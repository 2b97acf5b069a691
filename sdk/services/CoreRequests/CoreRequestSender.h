#pragma once
// One send of a request over the engine's HTTP facility: the full address, the HTTP request with
// its credentials filled in, the request and response logs (quoting at most the start of a body),
// and the outcome. Only a completed response with a status below 400 is a success; every send has a
// time limit and a largest answer. Main thread only.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/net/HttpRequest.h"
#include "sdk/services/CoreRequests/CoreRequest.h"

namespace ZRCore::CoreRequests {

class CoreRequestSender {
public:
    // The most a send may take, in all, before it fails as timed out.
    static constexpr int REQUEST_TIMEOUT_SECONDS = 30;
    // The largest answer the maker's servers give is a few kilobytes of JSON; a longer one fails.
    static constexpr std::size_t MAX_RESPONSE_BYTES = 4 * 1024 * 1024;
    // How much of a request or response body a log line or an error text quotes.
    static constexpr std::size_t LOGGED_BODY_BYTES = 2048;

    struct Outcome {
        bool succeeded = false;
        std::string text;  // the response body on success, the error text otherwise
    };
    using Finished = std::function<void(const Outcome&)>;

    CoreRequestSender() = delete;

    // Why the request could never be sent (a method other than GET, POST and PUT, no base address,
    // a header that would break the message, a payload value that is an array or an object), or
    // empty when it can be.
    [[nodiscard]] static std::string Problem(const CoreRequest& request);
    // The base address and the endpoint; for a GET with a payload, "?" and the query after them.
    [[nodiscard]] static std::string FullAddress(const CoreRequest& request);
    // Starts the send of a request without a Problem. onFinished runs on the main thread in a later
    // frame; or at once, with the answer INVALID_HTTP_REQUEST_ID, when the send cannot start (a
    // credential that is not set for the server of the address, a refusal of the HTTP facility).
    static platform::HttpRequestId Send(const CoreRequest& request, const Finished& onFinished);
};

}  // namespace ZRCore::CoreRequests
