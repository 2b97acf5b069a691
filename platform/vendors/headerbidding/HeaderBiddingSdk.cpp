/*
 * Logs the set-up calls and ad requests and answers each request with a scripted bid or error some
 * frames later. One Record holds the script, the bid counter, the initialised flag and the log.
 * Send settles the outcome at the moment of the request and posts it through FrameDelay; whether
 * anyone still listens is checked when the answer falls due.
 */
#include "platform/vendors/headerbidding/HeaderBiddingSdk.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/vendors/CallLog.h"
#include "platform/vendors/FrameDelay.h"
#include "platform/vendors/StandInRecord.h"

namespace vendors::headerbidding {
namespace {

struct Record {
    bool initialised = false;
    BidScript script;
    int bidCount = 0;
    CallLog calls;
};

StandInRecord<Record>& TheStandIn() {
    static StandInRecord<Record> s_standIn;
    return s_standIn;
}

Record& TheRecord() { return TheStandIn().Get(); }

[[nodiscard]] std::string_view FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Video:
            return "video";
        case AdFormat::Banner:
            break;
    }
    // Banner leaves the switch and returns here, so the function ends in a return on each path.
    return "banner";
}

}  // namespace

void HeaderBiddingSdk::Initialise(const std::string& appKey) {
    TheRecord().calls.Add({{"call", "Initialise"}, {"appKey", appKey}});
    // Send reads this flag when a request is sent, so a request sent earlier still fails even if
    // its answer comes after this call.
    TheRecord().initialised = true;
}

void HeaderBiddingSdk::EnableLogging(bool enabled) {
    TheRecord().calls.Add({{"call", "EnableLogging"}, {"enabled", enabled}});
}

void HeaderBiddingSdk::UseGeoLocation(bool use) { TheRecord().calls.Add({{"call", "UseGeoLocation"}, {"use", use}}); }

bool HeaderBiddingSdk::IsLocationEnabled() {
    TheRecord().calls.Add({{"call", "IsLocationEnabled"}});
    // The answer is fixed; UseGeoLocation is logged but does not change it.
    return false;
}

void HeaderBiddingSdk::SetMraidPolicy(MraidPolicy policy) {
    TheRecord().calls.Add(
        {{"call", "SetMraidPolicy"}, {"policy", policy == MraidPolicy::Custom ? "custom" : "default"}});
}

void HeaderBiddingSdk::SetAdNetworkInfo(AdNetwork network) {
    TheRecord().calls.Add(
        {{"call", "SetAdNetworkInfo"}, {"network", network == AdNetwork::Mediation ? "mediation" : "unknown"}});
}

void HeaderBiddingSdk::SetMraidSupportedVersions(const std::vector<std::string>& versions) {
    TheRecord().calls.Add({{"call", "SetMraidSupportedVersions"}, {"versions", versions}});
}

std::string HeaderBiddingSdk::MediationNetworkData(AdFormat format, const std::string& slotId,
                                                   const BidResponse& response) {
    const nlohmann::json data = {
        {"format", FormatName(format)}, {"slotId", slotId}, {"bidId", response.bidId}, {"price", response.price}};
    // Invalid UTF-8 in an id is replaced, where the default handler would throw. The indent of -1
    // keeps the text on one line.
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void HeaderBiddingSdk::SetBidScript(const BidScript& script) {
    // With an impossible delay the whole script is dropped and the previous one stays.
    if (FrameDelay::IsPossibleDelay("HeaderBiddingSdk", "an answer delay", script.answerDelayFrames))
        TheRecord().script = script;
}

void HeaderBiddingSdk::SetRecordFile(std::optional<std::filesystem::path> file) {
    TheRecord().calls.SetRecordFile(std::move(file));
}

std::vector<nlohmann::json> HeaderBiddingSdk::Calls(std::string_view call) { return TheRecord().calls.Named(call); }

void HeaderBiddingSdk::Send(const AdRequest& request, std::weak_ptr<AdRequest::Listener> listener) {
    Record& record = TheRecord();
    record.calls.Add({{"call", "LoadAd"},
                      {"format", FormatName(request.Format())},
                      {"width", request.Width()},
                      {"height", request.Height()},
                      {"slotId", request.SlotId()}});
    // Later checks overwrite earlier ones: a missing initialisation wins over a missing
    // connection, which wins over the scripted error.
    std::optional<BidError> error = record.script.error;
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        error = BidError{BidError::NO_CONNECTION, "No internet connection"};
    if (!record.initialised) error = BidError{BidError::NOT_INITIALISED, "The SDK is not initialised"};
    // The counter rises for failed requests too: if the first request fails and the second
    // succeeds, the second gets "bid-2".
    const BidResponse bid{request.SlotId(), fmt::format("bid-{}", ++record.bidCount), record.script.price};
    FrameDelay::Post(record.script.answerDelayFrames, [listener = std::move(listener), error, bid] {
        // Holding the shared pointer keeps the listener alive through the callback, even if that
        // callback drops the request.
        const std::shared_ptr<AdRequest::Listener> alive = listener.lock();
        if (!alive) return;
        if (error) {
            // Either function may be unset, and calling an empty std::function would throw.
            if (alive->onFailure) alive->onFailure(*error);
        } else if (alive->onSuccess) {
            alive->onSuccess(bid);
        }
    });
}


void HeaderBiddingSdk::HostReset() { TheStandIn().StartAnew(); }

}  // namespace vendors::headerbidding
