/*
 * Turns enum values into the text that HTTP needs and builds the header and request records from
 * their parts. Both name tables go through one bounds-checked lookup, so a value outside the table
 * becomes an empty name instead of a bad read. The constructors store what they are given and
 * check nothing.
 */
#include "sdk/services/CoreRequests/CoreRequest.h"

#include <array>
#include <utility>

namespace ZRCore::CoreRequests {
namespace {

// The position is the numeric value of RequestMethod, so the order must follow the enum: PATCH is
// 5 and reads the sixth entry.
constexpr std::array<std::string_view, 6> METHOD_NAMES{"GET", "POST", "PUT", "DELETE", "HEAD", "PATCH"};
// Indexed by RequestHeader up to CUSTOM_HEADER, which takes its custom name.
constexpr std::array<std::string_view, 7> HEADER_NAMES{"User-Agent",      "Accept", "Content-Type", "Authorization",
                                                       "Accept-Language", "Cookie", "Referer"};

template <std::size_t N>
[[nodiscard]] std::string_view Lookup(const std::array<std::string_view, N>& names, std::int32_t index) noexcept {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. With the seven header names, index 6 gives "Referer" and 7 gives an empty view.
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)]
                                                             : std::string_view();
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run and may be kept in a
// callback.
std::string_view MethodName(RequestMethod method) noexcept {
    return Lookup(METHOD_NAMES, static_cast<std::int32_t>(method));
}

// Members are initialised in declaration order. The header name copies customName first, and only
// the last member moves it away; declaring customHeader earlier would leave a custom header
// without its name.
CoreRequestHeader::CoreRequestHeader(RequestHeader kind, std::string value, std::string customName)
    : requestHeaderType(kind == RequestHeader::CUSTOM_HEADER
                            ? customName
                            : std::string(Lookup(HEADER_NAMES, static_cast<std::int32_t>(kind)))),
      requestValue(std::move(value)),
      customHeader(std::move(customName)) {}

// The value stays empty and only the credential's name is stored. An empty credentialName gives an
// ordinary header with an empty value, since the sender tells the two kinds apart by that field.
CoreRequestHeader CoreRequestHeader::Credential(RequestHeader kind, std::string credentialName,
                                                std::string customName) {
    CoreRequestHeader header(kind, {}, std::move(customName));
    header.credential = std::move(credentialName);
    return header;
}

CoreRequest::CoreRequest(RequestMethod method, std::string endpoint, std::string uri, std::string postData,
                         std::optional<Utils::JsonObject> authPayload, std::vector<CoreRequestHeader> requestHeaders,
                         SuccessCallback successCallback, ErrorCallback errorCallback, bool shouldCacheRequests)
    : method(method),
      endpoint(std::move(endpoint)),
      postData(std::move(postData)),
      requestHeaders(std::move(requestHeaders)),
      shouldCacheRequests(shouldCacheRequests),
      authPayload(std::move(authPayload)),
      successCallback(std::move(successCallback)),
      errorCallback(std::move(errorCallback)),
      uri(std::move(uri)) {}

}  // namespace ZRCore::CoreRequests
