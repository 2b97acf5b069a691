#pragma once
// One request in flight for HttpClient: the curl easy handle set up from an HttpRequest and the
// response it collects. curl keeps pointers into the transfer, so it stays at one address (held
// by unique_ptr) until it is destroyed, after its handle left the multi handle.

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

class HttpTransfer {
public:
    // nullptr when curl cannot set the request up; the request must have no Problem().
    [[nodiscard]] static std::unique_ptr<HttpTransfer> Create(HttpRequestId id, HttpRequest request);
    // The transfer that owns an easy handle made by Create.
    [[nodiscard]] static HttpTransfer& Of(CURL* handle) noexcept;

    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    [[nodiscard]] HttpRequestId Id() const noexcept { return m_id; }
    [[nodiscard]] CURL* Handle() const noexcept { return m_handle.get(); }

    // The share of the body received so far, 0 to 1; 0 while the server has not said how long the
    // body is.
    [[nodiscard]] float DownloadProgress() const noexcept;

    // The response, once curl reports the transfer done with result. Called once.
    [[nodiscard]] HttpResponse Finish(CURLcode result);

    // One header line as the server sent it (curl's header callback; public for its fuzz target):
    // a status line starts a new header block, a "name: value" line adds a header.
    void AddHeaderLine(std::string_view line);

private:
    struct CleanupHandle {
        void operator()(CURL* handle) const noexcept { curl_easy_cleanup(handle); }
    };
    struct FreeList {
        void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
    };

    HttpTransfer(HttpRequestId id, HttpRequest request) noexcept;
    [[nodiscard]] bool Configure();
    [[nodiscard]] bool AppendHeaders();

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* transfer) noexcept;
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* transfer) noexcept;

    HttpRequestId m_id;
    HttpRequest m_request;  // curl reads the url and body from here
    std::unique_ptr<CURL, CleanupHandle> m_handle;
    std::unique_ptr<curl_slist, FreeList> m_headers;
    std::array<char, CURL_ERROR_SIZE> m_errorBuffer{};
    std::string m_statusLine;
    HttpResponse m_response;
    bool m_bodyTooLarge = false;
};

}  // namespace platform
