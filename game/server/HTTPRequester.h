#pragma once
// Posts JSON requests and reads each answer as a record of the kind the caller names. Completions
// arrive on the main thread in a later frame. Each request keeps its own record kind, so requests
// may overlap. An answer becomes a record only when it came with a success status and is a JSON
// object; anything else (no connection, an error status, a text that is no JSON object) goes to
// HTTPErrorReceived with the reason. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

class ServerData;

namespace platform {
struct HttpResponse;
}

class HTTPRequester {
public:
    using ServerDataDelegate = ZRCore::Event<std::shared_ptr<const ServerData>>;
    using StringDelegate = ZRCore::Event<const std::string&>;

    HTTPRequester() = delete;

    [[nodiscard]] static ServerDataDelegate& HTTPResponseReceived();
    [[nodiscard]] static StringDelegate& HTTPErrorReceived();

    // Both post, as PostRequest does.
    static void GetData(const std::string& url, std::shared_ptr<const ServerData> serverDataType);
    static void HTTPRequest(const std::string& url, std::shared_ptr<const ServerData> serverDataType);
    // A POST without a body, as "application/json"; the answer is read as a record of dataType's kind.
    static void PostRequest(const std::string& url, std::shared_ptr<const ServerData> dataType);
    [[nodiscard]] static std::shared_ptr<ServerData> ParseData(std::string_view json, const ServerData& type);

    static void SendHTTPResponseReceivedEvent(std::shared_ptr<const ServerData> data);
    static void SendHTTPErrorReceivedEvent(const std::string& data);

private:
    static void Complete(const platform::HttpResponse& response, const ServerData& dataType);
    static void Fail(const std::string& error);
};
