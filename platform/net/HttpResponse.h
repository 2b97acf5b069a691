#pragma once
// What came back: the status, the body, the final response's headers, and what went wrong.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace platform {

enum class HttpErrorKind {
    None,
    Connection,  // no exchange with the server: refused, unresolvable, broken off
    Protocol,    // the server answered with a status of 400 or more; its body is still delivered
    Timeout,     // the request's time limit ran out
    TooLarge,    // the response body passed the request's maxResponseBytes; what came is dropped
};

struct HttpResponse {
    int statusCode = 0;  // 0 when no response arrived
    std::vector<std::uint8_t> body;
    HttpHeaders headers;
    HttpErrorKind error = HttpErrorKind::None;
    std::string errorMessage;

    [[nodiscard]] std::string_view Text() const noexcept {
        return {reinterpret_cast<const char*>(body.data()), body.size()};
    }
    [[nodiscard]] bool Succeeded() const noexcept { return error == HttpErrorKind::None; }
    // Completed without error and with a status from 1 to 399: what callers take as a success.
    [[nodiscard]] bool IsSuccessStatus() const noexcept { return Succeeded() && statusCode > 0 && statusCode < 400; }
};

}  // namespace platform
