#include "platform/vendors/consent/ConsentInformation.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/vendors/FrameDelay.h"
#include "platform/vendors/VendorRecordFile.h"

namespace vendors::consent {
namespace {

struct HostChoices {
    bool required = false;
    bool formAvailable = true;
    std::optional<FormError> updateError;
    int answerDelayFrames = ConsentInformation::DEFAULT_ANSWER_DELAY_FRAMES;
};

struct SdkState {
    ConsentStatus status = ConsentStatus::Unknown;
    bool formAvailable = false;
    std::vector<ConsentCall> calls;
    std::optional<ConsentRequestParameters> lastParameters;
};

HostChoices s_host;
SdkState s_sdk;

VendorRecordFile& RecordFile() {
    static VendorRecordFile s_file;
    return s_file;
}

[[nodiscard]] std::string_view NameOf(ConsentCall call) noexcept {
    switch (call) {
        case ConsentCall::RaiseCallbacksOnMainThread:
            return "SetRaiseCallbacksOnMainThread";
        case ConsentCall::RequestInfoUpdate:
            return "Update";
        case ConsentCall::LoadForm:
            return "LoadForm";
        case ConsentCall::ShowForm:
            return "ShowForm";
    }
    return "Unknown";
}

}  // namespace

void ConsentInformation::SetRaiseCallbacksOnMainThread(bool /*onMainThread*/) {
    RecordCall(ConsentCall::RaiseCallbacksOnMainThread);
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated) {
    RecordCall(ConsentCall::RequestInfoUpdate, {{"tagForUnderAgeOfConsent", parameters.tagForUnderAgeOfConsent}});
    s_sdk.lastParameters = parameters;
    // The outcome is fixed when asked, as the service answers what it knew then.
    FrameDelay::Post(s_host.answerDelayFrames, [host = s_host, onUpdated = std::move(onUpdated)] {
        if (!host.updateError) {
            s_sdk.formAvailable = host.formAvailable;
            if (s_sdk.status != ConsentStatus::Obtained)
                s_sdk.status = host.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        if (onUpdated) onUpdated(host.updateError);
    });
}

ConsentStatus ConsentInformation::GetConsentStatus() noexcept { return s_sdk.status; }

bool ConsentInformation::IsConsentFormAvailable() noexcept { return s_sdk.formAvailable; }

void ConsentInformation::SetConsentRequired(bool required) noexcept { s_host.required = required; }

void ConsentInformation::SetFormAvailable(bool available) noexcept { s_host.formAvailable = available; }

void ConsentInformation::SetUpdateError(std::optional<FormError> error) { s_host.updateError = std::move(error); }

void ConsentInformation::SetAnswerDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("ConsentInformation", "an answer delay", frames)) s_host.answerDelayFrames = frames;
}

int ConsentInformation::AnswerDelayFrames() noexcept { return s_host.answerDelayFrames; }

const std::vector<ConsentCall>& ConsentInformation::Calls() noexcept { return s_sdk.calls; }

const std::optional<ConsentRequestParameters>& ConsentInformation::LastRequestParameters() noexcept {
    return s_sdk.lastParameters;
}

void ConsentInformation::SetRecordFile(std::optional<std::filesystem::path> file) { RecordFile().Open(std::move(file)); }

void ConsentInformation::RecordCall(ConsentCall call) { RecordCall(call, nlohmann::json::object()); }

void ConsentInformation::RecordCall(ConsentCall call, const nlohmann::json& details) {
    s_sdk.calls.push_back(call);
    nlohmann::json line{{"call", NameOf(call)}};
    line.update(details);
    RecordFile().Append(line);
}

void ConsentInformation::MarkObtained() noexcept { s_sdk.status = ConsentStatus::Obtained; }

}  // namespace vendors::consent
