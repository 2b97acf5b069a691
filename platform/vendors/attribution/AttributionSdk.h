#pragma once
// The mobile attribution SDK: initialisation with the development key, the customer user id, the
// start, named events, ad-revenue records, cross-promotion clicks and impressions, and the device id
// it gives this install. Nothing is sent: every call is recorded in memory, where the host and tests
// read it, and written to the record file when the host has named one. The development key is
// never recorded anywhere.
//
// A start after initialisation answers a chosen number of frames later: the request-response
// notification, then the conversion data (or its failure) to the listener, then the deep link when
// the host has chosen one. A cross-promotion click answers the same number of frames later with the
// store link the host chose, or without one; the host may also let it never answer. A listener is
// called only while it is registered: its owner removes it before it goes. Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Event.h"
#include "platform/vendors/attribution/AttributionListeners.h"

namespace vendors::attribution {

using Parameters = std::map<std::string, std::string>;

// The SDK's mediation networks, in the order it lists them; CUSTOM stands for any other.
enum class MediationNetwork { GOOGLE_ADMOB, IRONSOURCE, APPLOVIN_MAX, FYBER, APPODEAL, ADMOST, UNITY, CUSTOM };

struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::CUSTOM;
    std::string currencyIso4217Code;
    double eventRevenue = 0.0;
};

class AttributionSdk {
public:
    static constexpr int DEFAULT_ANSWER_DELAY_FRAMES = 1;

    AttributionSdk() = delete;

    [[nodiscard]] static std::string GetDeviceId();

    // The networks other than CUSTOM, in list order, and the name of each.
    [[nodiscard]] static const std::vector<MediationNetwork>& MediationNetworks();
    [[nodiscard]] static std::string_view MediationNetworkName(MediationNetwork network) noexcept;

    static void SetIsDebug(bool isDebug);
    // The listener receives the conversion data of every later start.
    static void InitSDK(const std::string& devKey, const std::string& appId, IConversionDataListener* listener);
    static void EnableTCFDataCollection(bool enable);
    static void SetCustomerUserId(const std::string& id);
    // Before InitSDK it is logged and dropped.
    static void StartSDK();
    static void SendEvent(const std::string& eventName, const Parameters& values);
    static void LogAdRevenue(const AdRevenueData& data, const Parameters& additionalParameters);
    static void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                      const Parameters& parameters, IUserInviteListener* listener);
    static void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                             const Parameters& parameters);
    // The SDK's own log line.
    static void Log(const std::string& tag, const std::string& text);
    // A listener that goes is no longer called.
    static void RemoveListener(const void* listener);

    [[nodiscard]] static ZRCore::Event<const RequestEventArgs&>& OnRequestResponse();
    [[nodiscard]] static ZRCore::Event<const DeepLinkEventArgs&>& OnDeepLinkReceived();

    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset();

    // Host side. A negative delay is logged and ignored.
    static void SetDeviceId(std::string deviceId);
    static void SetAnswerDelayFrames(int frames);
    static void SetConversionData(std::string conversionData);
    static void SetConversionDataFails(std::string error);
    static void SetDeepLink(std::optional<DeepLinkStatus> status);
    // None: the click is answered without a link.
    static void SetStoreLink(std::optional<std::string> link);
    static void SetStoreLinkAnswers(bool answers);
    // A new record file (VendorRecordFile); none, the default, writes no file.
    static void SetRecordFile(std::optional<std::filesystem::path> file);
    // The latest calls of that name, oldest first, as recorded ({"call": name, ...}).
    [[nodiscard]] static std::vector<nlohmann::json> Calls(std::string_view call);
    [[nodiscard]] static bool IsStarted() noexcept;
};

}  // namespace vendors::attribution
