/*
 * Moves each request through two stores. Send puts a transfer into m_inFlight, Poll lets curl
 * advance it, CollectFinished shifts ended ones to m_finished, and DeliverFinished pops them and
 * calls their handlers. A pending id sits in one store at a time, so Cancel and DownloadProgress
 * look in both. An easy handle must leave the multi handle before its transfer is destroyed.
 */
#include "platform/net/HttpClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/net/HttpTransfer.h"

namespace platform {
namespace {

// curl_global_init is not safe to race, so the first client runs it, once, for the process.
bool CurlReady() {
    // The static keeps a failure as well, so later clients are refused without another attempt.
    static const bool ready = [] {
        const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (result != CURLE_OK)
            engine::Debug::LogError(fmt::format("HttpClient: curl cannot start: {}", curl_easy_strerror(result)));
        return result == CURLE_OK;
    }();
    return ready;
}

}  // namespace

HttpClient::HttpClient() : m_multi(CurlReady() ? curl_multi_init() : nullptr) {
    if (!m_multi) engine::Debug::LogError("HttpClient: curl cannot make a multi handle; every request will be refused");
}

HttpClient::~HttpClient() {
    // m_inFlight is destroyed before m_multi, being declared after it, so without this the easy
    // handles would be freed while still attached.
    for (const auto& [id, inFlight] : m_inFlight) Detach(*inFlight.transfer);
}

HttpRequestId HttpClient::Send(HttpRequest request, CompletionHandler onComplete) {
    if (const std::string problem = request.Problem(); !problem.empty()) {
        engine::Debug::LogError(fmt::format("HttpClient: request to '{}' refused: {}", request.url, problem));
        return INVALID_HTTP_REQUEST_ID;
    }
    if (!m_multi) return INVALID_HTTP_REQUEST_ID;  // reported when the client was made

    const HttpRequestId id = m_nextId++;
    // The request is moved into the transfer below, and the error logs still need its url.
    const std::string url = request.url;
    auto transfer = HttpTransfer::Create(id, std::move(request));
    if (!transfer) {
        engine::Debug::LogError(fmt::format("HttpClient: curl cannot set up the request to '{}'", url));
        return INVALID_HTTP_REQUEST_ID;
    }
    if (const CURLMcode added = curl_multi_add_handle(m_multi.get(), transfer->Handle()); added != CURLM_OK) {
        engine::Debug::LogError(
            fmt::format("HttpClient: cannot start the request to '{}': {}", url, curl_multi_strerror(added)));
        return INVALID_HTTP_REQUEST_ID;
    }
    m_inFlight.emplace(id, InFlight{std::move(transfer), std::move(onComplete)});
    return id;
}

bool HttpClient::Cancel(HttpRequestId id) {
    if (const auto inFlight = m_inFlight.find(id); inFlight != m_inFlight.end()) {
        // Erasing destroys the transfer and its easy handle, so detaching comes first.
        Detach(*inFlight->second.transfer);
        m_inFlight.erase(inFlight);
        return true;
    }
    // A finished request can still be waiting here when an earlier handler cancels it, or after a
    // handler threw out of Poll.
    const auto finished =
        std::find_if(m_finished.begin(), m_finished.end(), [id](const Finished& entry) { return entry.id == id; });
    if (finished == m_finished.end()) return false;
    m_finished.erase(finished);
    return true;
}

void HttpClient::Poll() {
    // Without a multi handle Send adds nothing, so this test also keeps a null handle away from
    // curl.
    if (!m_inFlight.empty()) {
        int running = 0;
        if (const CURLMcode performed = curl_multi_perform(m_multi.get(), &running); performed != CURLM_OK)
            engine::Debug::LogError(
                fmt::format("HttpClient: curl failed to move transfers on: {}", curl_multi_strerror(performed)));
        CollectFinished();
    }
    // Runs even with nothing in flight, since an earlier throw may have left entries queued.
    DeliverFinished();
}

float HttpClient::DownloadProgress(HttpRequestId id) const noexcept {
    if (const auto inFlight = m_inFlight.find(id); inFlight != m_inFlight.end())
        return inFlight->second.transfer->DownloadProgress();
    const bool finished =
        std::any_of(m_finished.begin(), m_finished.end(), [id](const Finished& entry) { return entry.id == id; });
    return finished ? 1.0f : 0.0f;
}

std::size_t HttpClient::PendingCount() const noexcept { return m_inFlight.size() + m_finished.size(); }

void HttpClient::CollectFinished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with its handle's removal, so read it first.
        const CURLcode result = message->data.result;
        // Extracting keeps the transfer and handler alive in the node until the end of this pass,
        // though the map no longer lists the id.
        auto node = m_inFlight.extract(HttpTransfer::Of(message->easy_handle).Id());
        InFlight& inFlight = node.mapped();
        Detach(*inFlight.transfer);
        // Finish still queries the easy handle, which outlives its removal from the multi handle.
        m_finished.push_back({node.key(), inFlight.transfer->Finish(result), std::move(inFlight.onComplete)});
    }
}

void HttpClient::DeliverFinished() {
    // Each entry leaves the queue before its handler runs, so a handler may send, cancel or throw.
    while (!m_finished.empty()) {
        Finished finished = std::move(m_finished.front());
        m_finished.pop_front();
        // A request sent from a handler joins m_inFlight, so it cannot complete before the next
        // Poll. An empty handler is allowed, and its response is dropped.
        if (finished.onComplete) finished.onComplete(finished.response);
    }
}

void HttpClient::Detach(const HttpTransfer& transfer) noexcept {
    curl_multi_remove_handle(m_multi.get(), transfer.Handle());
}

}  // namespace platform
