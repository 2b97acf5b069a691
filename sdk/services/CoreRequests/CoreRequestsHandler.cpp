#include "sdk/services/CoreRequests/CoreRequestsHandler.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Format.h"
#include "platform/engine/Http.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Encoding/TextReplace.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/services/CoreRequests/CoreRequestCredentials.h"

namespace ZRCore::CoreRequests {
namespace {

using Debugging::Debugger;

// The first credential the request names that is set for a server other than its own; empty for none.
[[nodiscard]] std::string CredentialOfAnotherServer(const CoreRequest& request) {
    const std::string address = CoreRequestSender::FullAddress(request);
    for (const auto& header : request.requestHeaders)
        if (!header.credential.empty() && CoreRequestCredentials::BelongsElsewhere(header.credential, address))
            return header.credential;
    return {};
}

// A lookup asks the server and changes nothing there, so a second identical one waiting beside it
// only doubles the traffic, and a kept one would pile up in the file at every start.
[[nodiscard]] bool IsSameLookup(const CoreRequest& a, const CoreRequest& b) {
    return a.method == RequestMethod::GET && b.method == RequestMethod::GET && a.uri == b.uri &&
           a.endpoint == b.endpoint && a.postData == b.postData && a.requestHeaders == b.requestHeaders &&
           a.authPayload == b.authPayload;
}

}  // namespace

CoreRequestsHandler::CoreRequestsHandler() {
    for (auto& request : m_coreRequestsCache.Read()) {
        // Only a damaged or foreign file can hold one; it would fail at every start.
        if (const std::string problem = CoreRequestSender::Problem(request); !problem.empty()) {
            Debugger::Error("CoreRequestsHandler() - a stored request is dropped: " + problem);
            continue;
        }
        // Kept in a run with another deployment: this one's secret is not for that server.
        if (const std::string credential = CredentialOfAnotherServer(request); !credential.empty()) {
            Debugger::Error("CoreRequestsHandler() - a stored request is dropped: it is for " +
                            CoreRequestCredentials::ServerOf(request.uri) + ", and the credential '" + credential +
                            "' belongs to another server");
            continue;
        }
        m_requestsPending.push_back(std::make_shared<Entry>(Entry{std::move(request), true}));
    }
}

CoreRequestsHandler::~CoreRequestsHandler() {
    for (const auto& entry : m_requestsInFlight) engine::Http::Cancel(entry->send);
    if (m_ticker.IsValid() && Utils::CoroutineHelper::Exist()) Utils::CoroutineHelper::Instance()->Stop(m_ticker);
}

void CoreRequestsHandler::Initialise() { StartProcessingRequests(); }

void CoreRequestsHandler::AddNewCoreRequest(CoreRequest request) {
    // Refused at once: a request that can never be sent would otherwise wait in the queue for ever.
    if (const std::string problem = CoreRequestSender::Problem(request); !problem.empty()) {
        const std::string error = "AddNewCoreRequest() - Request refused: " + problem;
        Debugger::Error(error);
        if (request.errorCallback) request.errorCallback(error);
        return;
    }
    if (!m_isProcessActive) Debugger::Error("AddNewCoreRequest() - Request added before queue is active");
    // The new lookup takes the place of a waiting one: it asks the same, with the caller's callbacks.
    // Its success then rewrites the file, which may still hold the one it replaced.
    bool replacedInFile = false;
    const auto replaced = [&request, &replacedInFile](const EntryPtr& entry) {
        if (!IsSameLookup(entry->request, request)) return false;
        replacedInFile = replacedInFile || entry->inFile;
        return true;
    };
    std::erase_if(m_coreRequestsQueue, replaced);
    std::erase_if(m_requestsPending, replaced);
    m_coreRequestsQueue.push_back(std::make_shared<Entry>(Entry{std::move(request), replacedInFile}));
}

void CoreRequestsHandler::FlushQueueAndCache() {
    CacheRequests();
    ProcessRequests();
}

void CoreRequestsHandler::DoOnApplicationPause(bool pause) {
    Debugger::Log("DoOnApplicationPause(), pause: " + ZRCore::ToString(pause), SharedSystems::CORE);
    if (pause) FlushQueueAndCache();
}

void CoreRequestsHandler::DoOnApplicationQuit() { Debugger::Log("DoOnApplicationQuit", SharedSystems::CORE); }

std::string CoreRequestsHandler::BeautifyJsonSubstring(const std::string& text) {
    std::string beautified = Utils::TextReplace::All(text, "\"{", "{");
    beautified = Utils::TextReplace::All(std::move(beautified), "}\"", "}");
    std::erase(beautified, '\\');
    if (const auto open = beautified.find('['); open != std::string::npos && open > 0) beautified.erase(open - 1, 1);
    if (const auto close = beautified.find(']'); close != std::string::npos && close + 1 < beautified.size())
        beautified.erase(close + 1, 1);
    return beautified;
}

void CoreRequestsHandler::StartProcessingRequests() {
    if (m_isProcessActive) {
        Debugger::Warning("StartProcessingRequests() - the queue is already active", SharedSystems::CORE);
        return;
    }
    m_isProcessActive = true;
    // Last stored first, as the queue has always taken them.
    m_coreRequestsQueue.insert(m_coreRequestsQueue.end(), m_requestsPending.rbegin(), m_requestsPending.rend());
    m_requestsPending.clear();
    if (auto* host = Utils::CoroutineHelper::Instance()) m_ticker = host->Run(ProcessRequestsRoutine());
    if (!m_ticker.IsValid()) Debugger::Error("StartProcessingRequests() - no routine host: nothing will be sent");
}

engine::Routine CoreRequestsHandler::ProcessRequestsRoutine() {
    while (m_isProcessActive) {
        co_await engine::WaitForSecondsRealtime{QUEUE_REFRESH_TIME};
        ProcessRequests();
    }
}

void CoreRequestsHandler::ProcessRequests() {
    if (!HasInternetConnection()) return;
    // Taken out first: a callback that runs at once may queue a request for the next tick.
    for (const auto& entry : std::exchange(m_coreRequestsQueue, {})) SendRequestToServer(entry);
}

bool CoreRequestsHandler::HasInternetConnection() {
    const bool online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    if (online != m_hasInternetAccess) {
        Debugger::Log("HasInternetConnection() connection status changed: " + ZRCore::ToString(online),
                      SharedSystems::CORE);
        m_hasInternetAccess = online;
    }
    return online;
}

void CoreRequestsHandler::SendRequestToServer(const EntryPtr& entry) {
    m_requestsInFlight.push_back(entry);
    entry->send = CoreRequestSender::Send(entry->request, [this, entry](const CoreRequestSender::Outcome& outcome) {
        OnRequestFinished(entry, outcome);
    });
}

void CoreRequestsHandler::OnRequestFinished(const EntryPtr& entry, const CoreRequestSender::Outcome& outcome) {
    // The books are kept before the callback runs, so a callback that throws leaves them right.
    std::erase(m_requestsInFlight, entry);
    entry->send = platform::INVALID_HTTP_REQUEST_ID;
    if (outcome.succeeded) {
        // Rewritten at once: a sent request left in the file would be sent again at the next start.
        if (entry->inFile) CacheRequests();
        if (entry->request.successCallback) entry->request.successCallback(outcome.text);
    } else {
        m_requestsPending.push_back(entry);
        if (entry->request.errorCallback) entry->request.errorCallback(outcome.text);
    }
}

void CoreRequestsHandler::CacheRequests() {
    std::vector<EntryPtr> kept;
    const auto keep = [&kept](const auto& entries) {
        std::ranges::copy_if(entries, std::back_inserter(kept), [&kept](const EntryPtr& entry) {
            return entry->request.shouldCacheRequests && std::ranges::none_of(kept, [&entry](const EntryPtr& other) {
                       return IsSameLookup(other->request, entry->request);
                   });
        });
    };
    keep(m_requestsPending);
    // In flight counts too: a pause may end the app before its answer comes, and it would be lost.
    keep(m_requestsInFlight);
    keep(m_coreRequestsQueue);
    std::vector<CoreRequest> requests;
    requests.reserve(kept.size());
    for (const auto& entry : kept) requests.push_back(entry->request);
    if (!m_coreRequestsCache.Write(requests)) return;
    for (const auto& entry : kept) entry->inFile = true;
    Debugger::Log(" CacheRequests Cached", SharedSystems::CORE);
}

}  // namespace ZRCore::CoreRequests
