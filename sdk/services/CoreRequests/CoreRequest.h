#pragma once
// One HTTP request to the maker's servers, as callers build it and as the request file keeps it.
//
// A header carries either its value or the name of a credential (CoreRequestCredentials): the
// secret is looked up when the request is sent, so the request file and the log never hold it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/base/Json/JsonValue.h"

namespace ZRCore::CoreRequests {

// The method's name is the HTTP verb. The C resolver's headers (cpp-httplib includes them) define
// DELETE as a macro, so a file that includes them after this one cannot spell RequestMethod::DELETE.
enum class RequestMethod : std::int32_t { GET = 0, POST = 1, PUT = 2, DELETE = 3, HEAD = 4, PATCH = 5 };

enum class RequestHeader : std::int32_t {
    USER_AGENT = 0,
    ACCEPT = 1,
    CONTENT_TYPE = 2,
    AUTHORIZATION = 3,
    ACCEPT_LANGUAGE = 4,
    COOKIE = 5,
    REFERER = 6,
    CUSTOM_HEADER = 7,
};

// The verb; empty for a value outside the enum.
[[nodiscard]] std::string_view MethodName(RequestMethod method) noexcept;

struct CoreRequestHeader {
    // The header name comes from the kind, or is the custom name for CUSTOM_HEADER; a value outside
    // the enum gives an empty name.
    CoreRequestHeader(RequestHeader kind, std::string value, std::string customName = {});
    // A header whose value is the credential of that name, filled in when the request is sent.
    [[nodiscard]] static CoreRequestHeader Credential(RequestHeader kind, std::string credentialName,
                                                      std::string customName = {});

    std::string requestHeaderType;  // the header name
    std::string requestValue;       // empty for a credential header
    std::string customHeader;
    std::string credential;  // the credential's name; empty for a header with its own value

    friend bool operator==(const CoreRequestHeader&, const CoreRequestHeader&) = default;
};

struct CoreRequest {
    using SuccessCallback = std::function<void(const std::string& response)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    CoreRequest(RequestMethod method, std::string endpoint, std::string uri, std::string postData,
                std::optional<Utils::JsonObject> authPayload, std::vector<CoreRequestHeader> requestHeaders,
                SuccessCallback successCallback = {}, ErrorCallback errorCallback = {},
                bool shouldCacheRequests = false);

    [[nodiscard]] const std::string& Uri() const noexcept { return uri; }
    void SetUri(std::string value) { uri = std::move(value); }
    // The base address followed by the endpoint.
    [[nodiscard]] std::string GetAuthURLPrefix() const { return uri + endpoint; }

    RequestMethod method;
    std::string endpoint;
    std::string postData;
    std::vector<CoreRequestHeader> requestHeaders;
    bool shouldCacheRequests;                      // may be kept in the request file for the next start
    std::optional<Utils::JsonObject> authPayload;  // the query of a GET: text, number, boolean or null values
    SuccessCallback successCallback;
    ErrorCallback errorCallback;
    std::string uri;  // the base address
};

}  // namespace ZRCore::CoreRequests
