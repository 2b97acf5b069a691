#pragma once
// The header-bidding SDK: its set-up calls, the bids of its ad requests (AdRequest) and the network
// data that hand a bid to the mediation SDK. Nothing is fetched: each request answers a bid or an
// error as the host chose, a chosen number of frames after it was sent. Every call is kept in
// memory, where the host and tests read it, and written to the record file when the host has
// named one. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vendors/headerbidding/AdRequest.h"

namespace vendors::headerbidding {

enum class MraidPolicy { Default, Custom };

// The mediation SDK the bids are handed to.
enum class AdNetwork { Unknown, Mediation };

struct BidScript {
    // Present: every request fails with it. Offline every request fails with NO_CONNECTION.
    std::optional<BidError> error;
    double price = 2.0;
    int answerDelayFrames = 1;
};

class HeaderBiddingSdk {
public:
    // The key under which the mediation SDK takes this SDK's network data.
    static constexpr std::string_view MEDIATION_NETWORK_KEY = "HeaderBidding";

    HeaderBiddingSdk() = delete;

    // Requests sent before it fail with NOT_INITIALISED.
    static void Initialise(const std::string& appKey);
    static void EnableLogging(bool enabled);
    static void UseGeoLocation(bool use);
    [[nodiscard]] static bool IsLocationEnabled();
    static void SetMraidPolicy(MraidPolicy policy);
    static void SetAdNetworkInfo(AdNetwork network);
    static void SetMraidSupportedVersions(const std::vector<std::string>& versions);

    // The mediation SDK's network data for the bid of a request of this format and slot (a JSON text).
    [[nodiscard]] static std::string MediationNetworkData(AdFormat format, const std::string& slotId,
                                                          const BidResponse& response);

    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset();

    // Host side, for the requests sent from then on. A negative delay is logged and the script ignored.
    static void SetBidScript(const BidScript& script);
    static void SetRecordFile(std::optional<std::filesystem::path> file);
    // The latest calls named `call`, oldest first, as the JSON lines of the record file.
    [[nodiscard]] static std::vector<nlohmann::json> Calls(std::string_view call);

private:
    friend class AdRequest;
    static void Send(const AdRequest& request, std::weak_ptr<AdRequest::Listener> listener);
};

}  // namespace vendors::headerbidding
