/*
 * Stands in for the attribution SDK by logging calls and answering the start and the store click
 * after a delay. The static methods share one Record, which holds the answers the host has chosen,
 * the state reached so far and the call log. InitSDK has to come before StartSDK. Delayed answers
 * go through FrameDelay and look their listener up again on arrival. Listeners are raw pointers
 * that nothing here owns, so an owner must call RemoveListener before it is destroyed.
 */
#include "platform/vendors/attribution/AttributionSdk.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/vendors/CallLog.h"
#include "platform/vendors/FrameDelay.h"
#include "platform/vendors/StandInRecord.h"

namespace vendors::attribution {
namespace {

// The fields down to storeLinkAnswers are the host's choices; those after them follow from the
// calls the SDK receives. The initial values are what a host gets that chooses nothing: a
// successful conversion answer of "{}", no deep link, and a store click answered without a link.
struct Record {
    std::string deviceId;
    int answerDelayFrames = AttributionSdk::DEFAULT_ANSWER_DELAY_FRAMES;
    std::string conversionData = "{}";
    // While set, this takes the place of conversionData in the answer to a start.
    std::optional<std::string> conversionError;
    // None raises no deep-link notification at all, which differs from NOT_FOUND, where the
    // handlers do run and receive that status.
    std::optional<DeepLinkStatus> deepLink;
    std::optional<std::string> storeLink;
    bool storeLinkAnswers = true;
    bool initialised = false;
    bool started = false;
    IConversionDataListener* conversionListener = nullptr;
    // Listeners that may still be called: a pending answer finds its listener here or drops.
    std::set<const void*> liveListeners;
    ZRCore::Event<const RequestEventArgs&> requestResponse;
    ZRCore::Event<const DeepLinkEventArgs&> deepLinkReceived;
    CallLog calls;
};

// A function-local static is built on first use, so code that reaches the SDK during static
// initialisation still finds a constructed record.
StandInRecord<Record>& TheStandIn() {
    static StandInRecord<Record> s_standIn;
    return s_standIn;
}

Record& TheRecord() { return TheStandIn().Get(); }

// Compares addresses without dereferencing the pointer, so it can be asked about a listener that
// has since been destroyed, provided it was removed first.
[[nodiscard]] bool IsLive(const void* listener) { return TheRecord().liveListeners.contains(listener); }

// Reads the record when the answer arrives, not when the start was made. Conversion data, an error
// or a deep link chosen between StartSDK and this moment therefore still counts.
void AnswerStart() {
    Record& record = TheRecord();
    record.requestResponse.Invoke(RequestEventArgs{200, "OK"});
    // Looked up after the request-response notification, so a listener removed by then is not
    // called.
    if (IConversionDataListener* listener = record.conversionListener; listener && IsLive(listener)) {
        if (record.conversionError)
            listener->onConversionDataFail(*record.conversionError);
        else
            listener->onConversionDataSuccess(record.conversionData);
    }
    if (record.deepLink) record.deepLinkReceived.Invoke(DeepLinkEventArgs{*record.deepLink});
}

}  // namespace

std::string AttributionSdk::GetDeviceId() { return TheRecord().deviceId; }

// Built on the first call and shared by reference afterwards, so callers may keep the reference.
const std::vector<MediationNetwork>& AttributionSdk::MediationNetworks() {
    static const std::vector<MediationNetwork> s_networks{
        MediationNetwork::GOOGLE_ADMOB, MediationNetwork::IRONSOURCE, MediationNetwork::APPLOVIN_MAX,
        MediationNetwork::FYBER,        MediationNetwork::APPODEAL,   MediationNetwork::ADMOST,
        MediationNetwork::UNITY};
    return s_networks;
}

// The names are string literals, so the returned view stays valid for the whole process.
std::string_view AttributionSdk::MediationNetworkName(MediationNetwork network) noexcept {
    switch (network) {
        case MediationNetwork::GOOGLE_ADMOB: return "GoogleAdMob";
        case MediationNetwork::IRONSOURCE: return "IronSource";
        case MediationNetwork::APPLOVIN_MAX: return "ApplovinMax";
        case MediationNetwork::FYBER: return "Fyber";
        case MediationNetwork::APPODEAL: return "Appodeal";
        case MediationNetwork::ADMOST: return "Admost";
        case MediationNetwork::UNITY: return "Unity";
        case MediationNetwork::CUSTOM: return "Custom";
    }
    // Reached only with a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new network lacks a name.
    return "Custom";
}

void AttributionSdk::SetIsDebug(bool isDebug) { TheRecord().calls.Add({{"call", "SetIsDebug"}, {"isDebug", isDebug}}); }

// A later call replaces the listener that starts answer to. With a null listener a start still
// raises its request-response notification but delivers no conversion data.
void AttributionSdk::InitSDK(const std::string& devKey, const std::string& appId, IConversionDataListener* listener) {
    Record& record = TheRecord();
    record.initialised = true;
    record.conversionListener = listener;
    if (listener) record.liveListeners.insert(listener);
    // The key is a credential: only whether one was given is recorded.
    record.calls.Add({{"call", "InitSDK"}, {"hasDevKey", !devKey.empty()}, {"appId", appId}});
}

void AttributionSdk::EnableTCFDataCollection(bool enable) {
    TheRecord().calls.Add({{"call", "EnableTCFDataCollection"}, {"enable", enable}});
}

void AttributionSdk::SetCustomerUserId(const std::string& id) {
    TheRecord().calls.Add({{"call", "SetCustomerUserId"}, {"id", id}});
}

// Each accepted start posts its own answer, so two starts give two rounds of notifications. The
// delay is taken here: a start posted with 3 frames keeps 3 even if the host then chooses 1.
void AttributionSdk::StartSDK() {
    Record& record = TheRecord();
    if (!record.initialised) {
        engine::Debug::LogError("AttributionSdk: StartSDK before InitSDK is dropped.");
        return;
    }
    record.started = true;
    record.calls.Add({{"call", "StartSDK"}});
    FrameDelay::Post(record.answerDelayFrames, &AnswerStart);
}

void AttributionSdk::SendEvent(const std::string& eventName, const Parameters& values) {
    TheRecord().calls.Add({{"call", "SendEvent"}, {"name", eventName}, {"values", values}});
}

void AttributionSdk::LogAdRevenue(const AdRevenueData& data, const Parameters& additionalParameters) {
    TheRecord().calls.Add({{"call", "LogAdRevenue"},
                           {"monetizationNetwork", data.monetizationNetwork},
                           {"mediationNetwork", MediationNetworkName(data.mediationNetwork)},
                           {"currency", data.currencyIso4217Code},
                           {"revenue", data.eventRevenue},
                           {"additionalParameters", additionalParameters}});
}

void AttributionSdk::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                           const Parameters& parameters, IUserInviteListener* listener) {
    Record& record = TheRecord();
    record.calls.Add({{"call", "AttributeAndOpenStore"}, {"appId", appId}, {"campaign", campaign},
                      {"parameters", parameters}});
    // The click is already recorded by now, so it shows in the log even when nobody will be
    // answered.
    if (!listener || !record.storeLinkAnswers) return;
    record.liveListeners.insert(listener);
    // The link is copied at the click, unlike the conversion data, so a link chosen later does not
    // change a pending answer. The listener is captured as a bare pointer, which is why it must
    // pass IsLive before it is used.
    FrameDelay::Post(record.answerDelayFrames, [listener, link = record.storeLink] {
        if (IsLive(listener)) listener->onOpenStoreLinkGenerated(link);
    });
}

void AttributionSdk::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                  const Parameters& parameters) {
    TheRecord().calls.Add({{"call", "RecordCrossPromoteImpression"}, {"appId", appId}, {"campaign", campaign},
                           {"parameters", parameters}});
}

void AttributionSdk::Log(const std::string& tag, const std::string& text) {
    TheRecord().calls.Add({{"call", "Log"}, {"tag", tag}, {"text", text}});
}

// The set holds a listener once however many clicks it was given to, so one removal silences all
// of its pending answers. Removing an unknown listener does nothing. Pass the pointer as the
// interface type that was registered: with several base classes, the address of the whole object
// can differ from it.
void AttributionSdk::RemoveListener(const void* listener) {
    Record& record = TheRecord();
    record.liveListeners.erase(listener);
    if (record.conversionListener == listener) record.conversionListener = nullptr;
}

ZRCore::Event<const RequestEventArgs&>& AttributionSdk::OnRequestResponse() { return TheRecord().requestResponse; }

ZRCore::Event<const DeepLinkEventArgs&>& AttributionSdk::OnDeepLinkReceived() {
    return TheRecord().deepLinkReceived;
}

void AttributionSdk::SetDeviceId(std::string deviceId) { TheRecord().deviceId = std::move(deviceId); }

// A refused value leaves the former delay in force.
void AttributionSdk::SetAnswerDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("AttributionSdk", "an answer delay", frames)) TheRecord().answerDelayFrames = frames;
}

// Clears a chosen error, so whichever of this and SetConversionDataFails was called last decides
// the answer.
void AttributionSdk::SetConversionData(std::string conversionData) {
    TheRecord().conversionData = std::move(conversionData);
    TheRecord().conversionError.reset();
}

void AttributionSdk::SetConversionDataFails(std::string error) { TheRecord().conversionError = std::move(error); }

// Also affects a start whose answer is still pending.
void AttributionSdk::SetDeepLink(std::optional<DeepLinkStatus> status) { TheRecord().deepLink = status; }

// Affects clicks made from now on, since a pending one carries its own copy.
void AttributionSdk::SetStoreLink(std::optional<std::string> link) { TheRecord().storeLink = std::move(link); }

// Consulted at the click: turning answers off does not hold back one that is already posted.
void AttributionSdk::SetStoreLinkAnswers(bool answers) { TheRecord().storeLinkAnswers = answers; }

void AttributionSdk::SetRecordFile(std::optional<std::filesystem::path> file) {
    TheRecord().calls.SetRecordFile(std::move(file));
}

std::vector<nlohmann::json> AttributionSdk::Calls(std::string_view call) { return TheRecord().calls.Named(call); }

// True as soon as StartSDK is accepted, before its answer arrives; a dropped start leaves it
// false.
bool AttributionSdk::IsStarted() noexcept { return TheRecord().started; }


// Does not cancel posted answers itself. VendorStandIns::Reset drops them before it calls this.
void AttributionSdk::HostReset() { TheStandIn().StartAnew(); }

}  // namespace vendors::attribution
