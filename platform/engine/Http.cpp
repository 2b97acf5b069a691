/*
 * Forwards each static call to one HttpClient built on first use: only Send creates it, while the
 * other calls leave it absent and answer false, zero or nothing.
 */
#include "platform/engine/Http.h"

#include <memory>

namespace engine {
namespace {
std::unique_ptr<platform::HttpClient> s_client;
}  // namespace

platform::HttpClient& Http::Client() {
    if (!s_client) s_client = std::make_unique<platform::HttpClient>();
    return *s_client;
}

platform::HttpRequestId Http::Send(platform::HttpRequest request, platform::HttpClient::CompletionHandler onComplete) {
    return Client().Send(std::move(request), std::move(onComplete));
}

bool Http::Cancel(platform::HttpRequestId id) { return s_client && s_client->Cancel(id); }
float Http::DownloadProgress(platform::HttpRequestId id) { return s_client ? s_client->DownloadProgress(id) : 0.0f; }

std::size_t Http::PendingCount() { return s_client ? s_client->PendingCount() : 0; }

void Http::Poll() {
    if (s_client) s_client->Poll();
}

// Requests still pending go with the client; the next Send builds a fresh one.
void Http::Reset() { s_client.reset(); }

}  // namespace engine
