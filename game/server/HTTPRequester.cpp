/*
 * Sends a POST and turns its outcome into one of two broadcasts. GetData and HTTPRequest forward
 * to PostRequest, which checks and sends the request; Complete later passes on either a parsed
 * record or, through Fail, an error text. Both events are shared by all callers and carry no
 * request id, so a listener also hears the outcomes of requests it did not make.
 */
#include "game/server/HTTPRequester.h"

#include <utility>

#include "game/server/ServerData.h"
#include "platform/engine/Http.h"
#include "sdk/base/Debugging/Debugger.h"

HTTPRequester::ServerDataDelegate& HTTPRequester::HTTPResponseReceived() {
    // A local static is made on first use, so subscribing works even during static initialisation.
    static ServerDataDelegate s_event;
    return s_event;
}

HTTPRequester::StringDelegate& HTTPRequester::HTTPErrorReceived() {
    static StringDelegate s_event;
    return s_event;
}

void HTTPRequester::GetData(const std::string& url, std::shared_ptr<const ServerData> serverDataType) {
    PostRequest(url, std::move(serverDataType));
}

void HTTPRequester::HTTPRequest(const std::string& url, std::shared_ptr<const ServerData> serverDataType) {
    PostRequest(url, std::move(serverDataType));
}

void HTTPRequester::PostRequest(const std::string& url, std::shared_ptr<const ServerData> dataType) {
    // A null kind is only logged: nothing is sent and neither event is raised.
    if (!dataType) {
        ZRCore::Debugging::Debugger::Error("PostRequest needs the kind of record to read the answer as");
        return;
    }
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    // A request that cannot go out never completes, and its caller would wait for good.
    if (const std::string problem = request.Problem(); !problem.empty()) {
        // This error is raised before PostRequest returns, so listeners must subscribe before
        // making the request.
        Fail(problem);
        return;
    }
    // The completion holds its own request's record kind: a later request cannot change how this
    // answer is read.
    (void)engine::Http::Send(
        std::move(request),
        [dataType = std::move(dataType)](const platform::HttpResponse& response) { Complete(response, *dataType); });
}

std::shared_ptr<ServerData> HTTPRequester::ParseData(std::string_view json, const ServerData& type) {
    return type.CreateFromJSON(json);
}

void HTTPRequester::SendHTTPResponseReceivedEvent(std::shared_ptr<const ServerData> data) {
    HTTPResponseReceived().Invoke(std::move(data));
}

void HTTPRequester::SendHTTPErrorReceivedEvent(const std::string& data) { HTTPErrorReceived().Invoke(data); }

void HTTPRequester::Complete(const platform::HttpResponse& response, const ServerData& dataType) {
    // An error status carries the server's error body, not the record asked for.
    if (!response.IsSuccessStatus()) {
        // The transport's own message wins; a 404 without one is reported as "HTTP status 404".
        Fail(response.errorMessage.empty() ? "HTTP status " + std::to_string(response.statusCode)
                                           : response.errorMessage);
        return;
    }
    // The kind's virtual CreateFromJSON decides the record's type. A text such as [1,2] is valid
    // JSON but no object, so it gives null.
    std::shared_ptr<ServerData> record = ParseData(response.Text(), dataType);
    if (!record) {
        Fail("the answer is not a JSON object");
        return;
    }
    SendHTTPResponseReceivedEvent(std::move(record));
}

void HTTPRequester::Fail(const std::string& error) {
    ZRCore::Debugging::Debugger::Error("Error While Sending: " + error);
    SendHTTPErrorReceivedEvent(error);
}
