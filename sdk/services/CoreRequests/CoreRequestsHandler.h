#pragma once
// The one queue through which every request to the maker's servers is sent. Twice a second (real
// time) while the device has a network, it sends everything queued, all at once. A request that
// fails calls its error callback and is set aside in the pending list, to be sent again only after
// the next start. On pause the keepable requests (set aside, in flight or queued) are written to
// the request file, which the next start reads and queues; a request from the file that is then
// sent successfully is written out of the file at once, so no later start sends it again.
// Main thread only.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/net/HttpRequest.h"
#include "sdk/services/CoreRequests/CoreRequest.h"
#include "sdk/services/CoreRequests/CoreRequestSender.h"
#include "sdk/services/CoreRequests/CoreRequestsCache.h"

namespace ZRCore::CoreRequests {

class CoreRequestsHandler {
public:
    static constexpr float QUEUE_REFRESH_TIME = 0.5f;  // seconds of real time between sends

    // Reads the request file: its requests are set aside until Initialise queues them.
    CoreRequestsHandler();
    // Drops the sends in flight (their callbacks never run) and stops the ticker.
    ~CoreRequestsHandler();
    CoreRequestsHandler(const CoreRequestsHandler&) = delete;
    CoreRequestsHandler& operator=(const CoreRequestsHandler&) = delete;

    // Queues the requests read from the file and starts the ticker; once only.
    void Initialise();
    // A request that could never be sent (CoreRequestSender::Problem) is refused: logged, and its
    // error callback called at once.
    void AddNewCoreRequest(CoreRequest request);
    // Writes the keepable requests to the request file, then sends the queue.
    void FlushQueueAndCache();
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit();
    [[nodiscard]] static std::string BeautifyJsonSubstring(const std::string& text);

private:
    struct Entry {
        CoreRequest request;
        bool inFile = false;  // the request file holds it, as last written
        platform::HttpRequestId send = platform::INVALID_HTTP_REQUEST_ID;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    void StartProcessingRequests();
    engine::Routine ProcessRequestsRoutine();
    void ProcessRequests();
    [[nodiscard]] bool HasInternetConnection();
    void SendRequestToServer(const EntryPtr& entry);
    void OnRequestFinished(const EntryPtr& entry, const CoreRequestSender::Outcome& outcome);
    void CacheRequests();

    bool m_isProcessActive = false;
    bool m_hasInternetAccess = true;
    CoreRequestsCache m_coreRequestsCache;
    std::deque<EntryPtr> m_coreRequestsQueue;
    std::vector<EntryPtr> m_requestsPending;
    std::vector<EntryPtr> m_requestsInFlight;
    engine::Coroutine m_ticker;
};

}  // namespace ZRCore::CoreRequests
