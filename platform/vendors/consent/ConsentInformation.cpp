/*
 * Answers consent queries from the host's choices and keeps the resulting status. Update copies
 * the choices and posts a delayed answer that writes the status and form availability before
 * calling back; the getters read what the last answer left. ConsentForm feeds the same state,
 * logging its calls through RecordCall and setting the status through MarkObtained. A
 * purpose-consent string in the default shared preferences outranks the host's choice of whether
 * consent is required.
 */
#include "platform/vendors/consent/ConsentInformation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/vendors/consent/ConsentForm.h"
#include "platform/vendors/consent/DefaultSharedPreferences.h"
#include "platform/vendors/FrameDelay.h"
#include "platform/vendors/VendorRecordFile.h"

namespace vendors::consent {
namespace {

// Under the consent law: the European Economic Area, the United Kingdom and Switzerland.
constexpr std::array<std::string_view, 32> CONSENT_REGIONS{
    "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU",
    "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

// Kept apart from SdkState so that a choice takes effect through an update and not at once in the
// getters.
struct HostChoices {
    bool required = false;
    bool followsDeviceProfile = false;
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
    // Reached only with a value outside the enumerators.
    return "Unknown";
}

}  // namespace

void ConsentInformation::SetRaiseCallbacksOnMainThread(bool /*onMainThread*/) {
    RecordCall(ConsentCall::RaiseCallbacksOnMainThread);
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated) {
    RecordCall(ConsentCall::RequestInfoUpdate, {{"tagForUnderAgeOfConsent", parameters.tagForUnderAgeOfConsent}});
    s_sdk.lastParameters = parameters;
    // A copy, so that the device profile can decide "required" for this update without overwriting
    // the host's own setting.
    HostChoices host = s_host;
    // The profile is read at each update. With a network country of "DE" consent is required, with
    // "US" it is not, whatever SetConsentRequired said before FollowDeviceProfile.
    if (host.followsDeviceProfile) host.required = IsConsentRegion(engine::Application::profile().m_networkCountry);
    // The outcome is fixed when asked, as the service answers what it knew then.
    FrameDelay::Post(host.answerDelayFrames, [host, onUpdated = std::move(onUpdated)] {
        // A failed update leaves status and form availability as they were: after a failed first
        // update the status is still Unknown.
        if (!host.updateError) {
            s_sdk.formAvailable = host.formAvailable;
            // Looked up on arrival, not when asked, so an answer given while the update was
            // pending is noticed.
            if (DefaultSharedPreferences::GetString(ConsentForm::PURPOSE_CONSENTS_KEY))
                s_sdk.status = ConsentStatus::Obtained;
            // Obtained is not taken back. Without an answer, a required consent of true gives
            // Required and false gives NotRequired.
            if (s_sdk.status != ConsentStatus::Obtained)
                s_sdk.status = host.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        // Called last, so the callback can already read the new status and availability.
        if (onUpdated) onUpdated(host.updateError);
    });
}

ConsentStatus ConsentInformation::GetConsentStatus() noexcept { return s_sdk.status; }

bool ConsentInformation::IsConsentFormAvailable() noexcept { return s_sdk.formAvailable; }

void ConsentInformation::SetConsentRequired(bool required) noexcept {
    s_host.required = required;
    s_host.followsDeviceProfile = false;
}

void ConsentInformation::FollowDeviceProfile() noexcept { s_host.followsDeviceProfile = true; }

// Only the given letter is raised, as the list is in upper case: "de" matches "DE". "DEU" matches
// nothing, because ranges of different length are not equal.
bool ConsentInformation::IsConsentRegion(std::string_view region) noexcept {
    const auto sameLetter = [](char listed, char given) {
        // The cast matters because std::toupper is undefined for negative values other than EOF,
        // which a plain char can hold.
        return listed == std::toupper(static_cast<unsigned char>(given));
    };
    return std::ranges::any_of(CONSENT_REGIONS,
                               [&](std::string_view listed) { return std::ranges::equal(listed, region, sameLetter); });
}

void ConsentInformation::SetFormAvailable(bool available) noexcept { s_host.formAvailable = available; }

void ConsentInformation::SetUpdateError(std::optional<FormError> error) { s_host.updateError = std::move(error); }

void ConsentInformation::SetAnswerDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("ConsentInformation", "an answer delay", frames)) s_host.answerDelayFrames = frames;
}

// ConsentForm::Load waits this long too, so one setting delays both updates and form loads.
int ConsentInformation::AnswerDelayFrames() noexcept { return s_host.answerDelayFrames; }

// Refers to the live list: later calls extend it and HostReset empties it. Copy it to keep a
// snapshot.
const std::vector<ConsentCall>& ConsentInformation::Calls() noexcept { return s_sdk.calls; }

const std::optional<ConsentRequestParameters>& ConsentInformation::LastRequestParameters() noexcept {
    return s_sdk.lastParameters;
}

void ConsentInformation::SetRecordFile(std::optional<std::filesystem::path> file) { RecordFile().Open(std::move(file)); }

void ConsentInformation::RecordCall(ConsentCall call) { RecordCall(call, nlohmann::json::object()); }

// The details must be a JSON object, since update throws on other types. They are merged over the
// line, so a "call" key among them would replace the name.
void ConsentInformation::RecordCall(ConsentCall call, const nlohmann::json& details) {
    s_sdk.calls.push_back(call);
    nlohmann::json line{{"call", NameOf(call)}};
    line.update(details);
    RecordFile().Append(line);
}

// Takes effect at once, without waiting for another update.
void ConsentInformation::MarkObtained() noexcept { s_sdk.status = ConsentStatus::Obtained; }

void ConsentInformation::HostReset() {
    s_host = {};
    s_sdk = {};
    // The record file lives outside the two structs, so clearing them does not detach it.
    RecordFile().Open(std::nullopt);
}

}  // namespace vendors::consent
