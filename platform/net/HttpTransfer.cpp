#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <string>
#include <utility>

namespace platform {
namespace {

std::string_view Trim(std::string_view text) noexcept {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

HttpErrorKind ErrorKind(CURLcode result, long status, bool bodyTooLarge) noexcept {
    if (bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) return HttpErrorKind::TooLarge;
    if (result == CURLE_OPERATION_TIMEDOUT) return HttpErrorKind::Timeout;
    if (result != CURLE_OK) return HttpErrorKind::Connection;
    return status >= 400 ? HttpErrorKind::Protocol : HttpErrorKind::None;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequestId id, HttpRequest request) noexcept : m_id(id), m_request(std::move(request)) {}

std::unique_ptr<HttpTransfer> HttpTransfer::Create(HttpRequestId id, HttpRequest request) {
    std::unique_ptr<HttpTransfer> transfer(new HttpTransfer(id, std::move(request)));
    return transfer->Configure() ? std::move(transfer) : nullptr;
}

HttpTransfer& HttpTransfer::Of(CURL* handle) noexcept {
    char* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *reinterpret_cast<HttpTransfer*>(transfer);
}

bool HttpTransfer::Configure() {
    m_handle.reset(curl_easy_init());
    if (!m_handle || !AppendHeaders()) return false;

    CURLcode result = CURLE_OK;
    const auto set = [this, &result](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(m_handle.get(), option, value);
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_URL, m_request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // The process's signal handlers belong to the host; timeouts must not rely on SIGALRM.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, m_errorBuffer.data());
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_HTTPHEADER, m_headers.get());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeoutSeconds) * 1000L);
    // A body announced longer than the limit is refused before it comes; OnBody holds the rest to it.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_request.maxResponseBytes));
    switch (m_request.method) {
        case HttpMethod::Get: set(CURLOPT_HTTPGET, 1L); break;
        case HttpMethod::Post: set(CURLOPT_POST, 1L); break;
        case HttpMethod::Put: set(CURLOPT_CUSTOMREQUEST, "PUT"); break;
    }
    if (m_request.method != HttpMethod::Get) {
        // Null post fields would make curl read the body from stdin, so an empty body points at "".
        const auto& body = m_request.body;
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_POSTFIELDS, body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
    }
    return result == CURLE_OK;
}

bool HttpTransfer::AppendHeaders() {
    for (const auto& [name, value] : m_request.headers) {
        // "Name;" is how curl sends a header with an empty value; "Name:" would remove the header.
        const std::string line = value.empty() ? name + ';' : name + ": " + value;
        curl_slist* head = curl_slist_append(m_headers.get(), line.c_str());
        if (!head) return false;
        // The head stays the same node once the list exists; release first so reset frees nothing.
        static_cast<void>(m_headers.release());
        m_headers.reset(head);
    }
    return true;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* transfer) noexcept {
    const std::size_t bytes = size * count;
    try {
        auto& self = *static_cast<HttpTransfer*>(transfer);
        auto& body = self.m_response.body;
        if (bytes > self.m_request.maxResponseBytes - body.size()) {
            self.m_bodyTooLarge = true;
            return 0;  // curl ends the transfer with a write error
        }
        body.insert(body.end(), data, data + bytes);
        return bytes;
    } catch (...) {
        return 0;  // curl ends the transfer with a write error
    }
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* transfer) noexcept {
    const std::size_t bytes = size * count;
    try {
        static_cast<HttpTransfer*>(transfer)->AddHeaderLine({data, bytes});
        return bytes;
    } catch (...) {
        return 0;
    }
}

void HttpTransfer::AddHeaderLine(std::string_view line) {
    line = Trim(line);
    // A status line starts a new response: an interim one (100 Continue) or a redirect came before.
    if (line.starts_with("HTTP/")) {
        m_statusLine = line;
        m_response.headers.clear();
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;  // the blank line closing the block
    m_response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
}

float HttpTransfer::DownloadProgress() const noexcept {
    curl_off_t received = 0;
    curl_off_t expected = -1;
    if (curl_easy_getinfo(m_handle.get(), CURLINFO_SIZE_DOWNLOAD_T, &received) != CURLE_OK ||
        curl_easy_getinfo(m_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) != CURLE_OK || expected <= 0)
        return 0.0f;
    // A body longer than announced (a server that miscounts) never reads past the whole.
    return std::min(1.0f, static_cast<float>(static_cast<double>(received) / static_cast<double>(expected)));
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    m_response.statusCode = static_cast<int>(status);
    m_response.error = ErrorKind(result, status, m_bodyTooLarge);
    if (m_response.error == HttpErrorKind::Protocol) {
        m_response.errorMessage = m_statusLine;
    } else if (m_response.error == HttpErrorKind::TooLarge) {
        m_response.body.clear();
        m_response.body.shrink_to_fit();
        m_response.errorMessage =
            "the response body is larger than the limit of " + std::to_string(m_request.maxResponseBytes) + " bytes";
    } else if (m_response.error != HttpErrorKind::None) {
        m_response.errorMessage = m_errorBuffer.front() != '\0' ? m_errorBuffer.data() : curl_easy_strerror(result);
    }
    return std::move(m_response);
}

}  // namespace platform
