#pragma once
// The upload provider: adds its own parameters to every event, keeps events in memory until
// CountToSend of them have gathered (every event at once without core settings), keeps events on
// the device while they cannot be sent yet (no network time, or no network), and posts batches to
// the analytics endpoint through the SDK's request queue. A batch is the stored events, oldest
// first, then the events in memory, written as JSON objects one after another with no separator.
// A batch that fails stays with the request queue, which keeps it for the next start.
//
// The endpoint is chosen at the first upload of the process: the stored override "API_END_POINT"
// when there is one, else the default (a deployment setting). Remote settings may store a new
// override, used from the next launch; only an https address with a host name is accepted, since
// the batches carry the player's ids.
//
// A scene component of the boot scene. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "sdk/analytics/AnalyticProviderLocalStorage.h"
#include "sdk/analytics/BaseProvider.h"
#include "sdk/analytics/BaseSchema.h"

namespace ZRAnalytics::Analytics {

class RedshiftAnalyticsProvider : public BaseProvider {
public:
    static constexpr std::string_view API_END_POINT_KEY = "API_END_POINT";
    static constexpr std::string_view GAME_INFO_ID = "brindalwey";
    static constexpr std::string_view DEFAULT_END_POINT = "https://analytics.zarrow-games.example:743";

    // The deployment's endpoint; an address that is not http or https with a host name is refused
    // (logged).
    static void SetDefaultEndPoint(std::string address);
    [[nodiscard]] static const std::string& DefaultEndPoint();
    // An https address with a host name: what an override from remote settings must be.
    [[nodiscard]] static bool IsAcceptableEndPoint(std::string_view address);

    void StartSession() override {}
    // Uploads what is in memory, even while suspended.
    void FlushSession() override;
    void LogEventInternal(SentEvent& event) override;
    void AppSuspendHasBegun(bool suspended) override { m_suspendHasBegun = suspended; }
    void AddProviderParameters(BaseSchema& event) override;

    [[nodiscard]] std::string GetAPIEndPoint() { return GetLiveAPIEndPoint(); }
    [[nodiscard]] std::string GetLiveAPIEndPoint();
    [[nodiscard]] std::size_t CachedEventCount() const noexcept { return m_eventCache.size(); }

    // The request body of a batch: the tables' compact JSON one after another.
    [[nodiscard]] static std::string BatchBody(const std::vector<ParameterTable>& batch);

protected:
    void Start() override;

private:
    void CacheEvent(SentEvent& event);
    static void LogCachedEvent(const std::optional<std::string>& json);
    void TryFlushCacheOnNewEvents();
    void FlushCache();
    void SendEventsToHTTP();
    // Network creation times for the events made before network time was known, and the player id.
    static void CompleteForUpload(ParameterTable& table);
    void AddEventToServer(const std::string& address, std::string body);
    static void EventErrorCallback(const std::string& error);
    void UpdateLiveAPIEndPoint();

    AnalyticProviderLocalStorage m_localStorage;
    std::vector<ParameterTable> m_eventCache;
    bool m_suspendHasBegun = false;
    std::string m_liveEndPoint;
    ZRCore::Subscription m_settingsUpdated;
};

}  // namespace ZRAnalytics::Analytics
