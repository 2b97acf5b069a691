#pragma once
// What to send: method, address, headers in the order they go out, raw body bytes, time limit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post, Put };

// Name/value pairs in order; a name may repeat.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// 0 never names a request.
using HttpRequestId = std::uint64_t;
inline constexpr HttpRequestId INVALID_HTTP_REQUEST_ID = 0;

struct HttpRequest {
    // The largest response body a request takes unless it says otherwise: a server that answers
    // without end must not take the memory of the device.
    static constexpr std::size_t DEFAULT_MAX_RESPONSE_BYTES = 8 * 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::vector<std::uint8_t> body;  // sent with Post and Put
    int timeoutSeconds = 0;          // for the whole transfer; 0: no limit
    // A longer response body ends the transfer with HttpErrorKind::TooLarge.
    std::size_t maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES;

    // Why the request cannot be sent (no address, a negative time limit, a header that would break
    // the message), or empty when it can.
    [[nodiscard]] std::string Problem() const;
};

}  // namespace platform
