/*
 * Checks a request before it reaches curl and returns the first problem found, testing url, then
 * timeout, then headers in order.
 */
#include "platform/net/HttpRequest.h"

#include <string_view>

namespace platform {
namespace {
bool HasLineBreak(std::string_view text) noexcept { return text.find_first_of("\r\n") != std::string_view::npos; }
}  // namespace

std::string HttpRequest::Problem() const {
    if (url.empty()) return "the request has no url";
    if (timeoutSeconds < 0) return "the timeout is negative (" + std::to_string(timeoutSeconds) + " s)";
    // A line break would split one header into two: the value "a\r\nB: c" would add a header B. An
    // empty value passes.
    for (const auto& [name, value] : headers) {
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name))
            return "invalid header name '" + name + "'";
        if (HasLineBreak(value)) return "the value of header '" + name + "' holds a line break";
    }
    return {};
}

}  // namespace platform
