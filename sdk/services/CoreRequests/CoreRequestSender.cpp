#include "sdk/services/CoreRequests/CoreRequestSender.h"

#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Format.h"
#include "platform/engine/Http.h"
#include "platform/engine/Overloaded.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Encoding/UrlEncoding.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/services/CoreRequests/CoreRequestCredentials.h"

namespace ZRCore::CoreRequests {
namespace {

using Debugging::Debugger;
using Utils::UrlEncoding;
using CredentialLookup = std::optional<std::string> (*)(std::string_view name, std::string_view address);

// Answers with an empty string and not with nullopt, so every credential counts as found and
// Problem judges only the rest of the request.
[[nodiscard]] std::optional<std::string> NoSecret(std::string_view /*name*/, std::string_view /*address*/) {
    return std::string();
}

// DELETE, HEAD and PATCH have names but no platform method here, so they give nullopt, which
// Problem reports.
[[nodiscard]] std::optional<platform::HttpMethod> HttpMethodOf(RequestMethod method) noexcept {
    switch (method) {
        case RequestMethod::GET:
            return platform::HttpMethod::Get;
        case RequestMethod::POST:
            return platform::HttpMethod::Post;
        case RequestMethod::PUT:
            return platform::HttpMethod::Put;
        default:
            return std::nullopt;
    }
}

// Text unchanged, null as the word null, booleans and numbers in the system's text form ("True",
// "2.5", "1E-05").
[[nodiscard]] std::string QueryText(const Utils::JsonValue& value) {
    // The generic overload takes what the others do not match exactly, which leaves booleans and
    // numbers. Null needs its own overload, or it would land there too.
    return value.Visit(engine::Overloaded{
        [](std::nullptr_t) -> std::string { return "null"; },
        [](const std::string& text) { return text; },
        [](const Utils::JsonArray&) -> std::string { return {}; },  // refused by Problem
        [](const Utils::JsonObject&) -> std::string { return {}; },
        [](auto scalar) { return ZRCore::ToString(scalar); },
    });
}

// Keys and values are escaped separately, so an '&' or '=' inside a text cannot split the pair. A
// payload of a = 1 and b = true gives "a=1&b=True"; an empty one gives an empty string.
[[nodiscard]] std::string Query(const Utils::JsonObject& payload) {
    std::string query;
    for (const auto& [key, value] : payload) {
        if (!query.empty()) query += '&';
        query += UrlEncoding::Escape(key) + '=' + UrlEncoding::Escape(QueryText(value));
    }
    return query;
}

// Credential headers take their value from the lookup for the address; the name of one it does not
// know for it is left in `missing`, and its header empty.
[[nodiscard]] platform::HttpRequest ToHttpRequest(const CoreRequest& request, std::string address,
                                                  CredentialLookup lookup, std::string& missing) {
    platform::HttpRequest http;
    http.method = HttpMethodOf(request.method).value_or(platform::HttpMethod::Get);
    // Set before the headers are built, because the lookup below reads http.url to decide which
    // server a credential may go to.
    http.url = std::move(address);
    for (const auto& header : request.requestHeaders) {
        // The secret joins only as the request leaves, so it is in neither the request file nor a log line.
        std::optional<std::string> value =
            header.credential.empty() ? header.requestValue : lookup(header.credential, http.url);
        // With several unknown credentials the last one's name remains. The caller passes in an
        // empty string and takes any text left in it as a failure.
        if (!value) missing = header.credential;
        http.headers.emplace_back(header.requestHeaderType, value.value_or(std::string()));
    }
    // The body is copied whatever the method is, so a GET with postData carries it as well.
    http.body.assign(request.postData.begin(), request.postData.end());
    // Every send has a limit: a server that never answers would hold its request in flight for ever.
    http.timeoutSeconds = CoreRequestSender::REQUEST_TIMEOUT_SECONDS;
    http.maxResponseBytes = CoreRequestSender::MAX_RESPONSE_BYTES;
    return http;
}

// A body in a log line or an error text: the log keeps every line, and the crash reports each error.
[[nodiscard]] std::string LoggedBody(std::string_view body) {
    // The limit counts bytes, not characters, so the cut can fall inside a multi-byte UTF-8
    // character. A body of exactly the limit is kept whole.
    if (body.size() <= CoreRequestSender::LOGGED_BODY_BYTES) return std::string(body);
    return fmt::format("{}... ({} bytes in all)", body.substr(0, CoreRequestSender::LOGGED_BODY_BYTES), body.size());
}

// Response code 0 marks a failure from before anything was sent. The two bodies are shortened but
// the address is not, so the query of a GET appears in full.
[[nodiscard]] std::string ErrorText(std::string_view failure, int responseCode, std::string_view response,
                                    std::string_view address, std::string_view postData) {
    return fmt::format(
        "SendRequestToServer() - Web request failed: {}\nResponse Code : {}\nmessage: {}\nuri: {}\npostData: {}",
        failure, responseCode, LoggedBody(response), address, LoggedBody(postData));
}

}  // namespace

// An empty answer means that no problem was found. Send does not call this, so the check has to
// come before it.
std::string CoreRequestSender::Problem(const CoreRequest& request) {
    if (!HttpMethodOf(request.method))
        return fmt::format("the method {} cannot be sent", static_cast<std::int32_t>(request.method));
    if (request.uri.empty()) return "it has no base address";
    // Checked for every method, although only a GET puts the payload in its address. QueryText
    // would turn an array or object into empty text, and the value would be lost without notice.
    if (request.authPayload) {
        for (const auto& [key, value] : *request.authPayload)
            if (value.Is<Utils::JsonArray>() || value.Is<Utils::JsonObject>())
                return "the payload value '" + std::string(key.View()) + "' is an array or an object";
    }
    std::string missing;
    return ToHttpRequest(request, FullAddress(request), &NoSecret, missing).Problem();
}

// With endpoint "items" and a payload of n = 2, a GET address ends in "items?n=2". The '?' is
// added even for an empty payload, and the endpoint should not bring a query of its own. Other
// methods ignore the payload here.
std::string CoreRequestSender::FullAddress(const CoreRequest& request) {
    std::string address = request.GetAuthURLPrefix();
    if (request.method == RequestMethod::GET && request.authPayload) address += '?' + Query(*request.authPayload);
    return address;
}

// The result goes to onFinished alone; the request's own success and error callbacks are not
// called here. When the request cannot be started, onFinished runs before this returns, so the
// caller must be ready for the result before it has an id.
platform::HttpRequestId CoreRequestSender::Send(const CoreRequest& request, const Finished& onFinished) {
    const std::string_view method = MethodName(request.method);
    const std::string address = FullAddress(request);
    // The address and body are appended after formatting, so braces in a JSON body are not read as
    // format fields.
    Debugger::Log(
        fmt::format("SendRequestToServer() coreRequest.method : {0} , request.method: {1}, ", method, method) +
            "URI: " + address + ", coreRequest.postData: " + LoggedBody(request.postData),
        SharedSystems::HTTP_REQUEST);

    std::string missing;
    platform::HttpRequest http = ToHttpRequest(request, address, &CoreRequestCredentials::FindFor, missing);
    // Stops before the network, so a request never goes out with an empty header in place of its
    // credential.
    if (!missing.empty()) {
        onFinished({false, ErrorText("the credential '" + missing + "' is not set for the server of this address", 0,
                                     {}, address, request.postData)});
        return platform::INVALID_HTTP_REQUEST_ID;
    }
    // The lambda holds copies of the callback, address and body, because the answer can arrive
    // after the caller's request is gone.
    const auto id = engine::Http::Send(std::move(http), [onFinished, address, method, postData = request.postData](
                                                            const platform::HttpResponse& response) {
        Debugger::Log(fmt::format("SendRequestToServer() Response Code : {0} coreRequest.method : {1}, "
                                  "request.method: {2}, ",
                                  response.statusCode, method, method) +
                          "URI: " + address + ", request.response.Text: " + LoggedBody(response.Text()),
                      SharedSystems::HTTP_RESPONSE);
        // Only a completed answer below 400 succeeds: an error page that arrived is still a failure.
        if (response.IsSuccessStatus()) {
            onFinished({true, std::string(response.Text())});
        } else {
            // The platform's message is preferred; the fixed text only fills the gap when there is
            // none. The status code and the answer's body go into the error text either way.
            const std::string failure = response.errorMessage.empty() ? "no response" : response.errorMessage;
            onFinished({false, ErrorText(failure, response.statusCode, response.Text(), address, postData)});
        }
    });
    // Reported through onFinished like any other failure. The id returned is then the same invalid
    // one as for a missing credential, so only the error text tells the two apart.
    if (id == platform::INVALID_HTTP_REQUEST_ID)
        onFinished({false, ErrorText("the request could not be started", 0, {}, address, request.postData)});
    return id;
}

}  // namespace ZRCore::CoreRequests
