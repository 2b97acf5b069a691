#pragma once
// The platform's consent SDK: the player's consent status and whether a consent form is available,
// refreshed by an information update. The host decides whether consent is required, whether a form
// is available and whether the update fails; the answer arrives on the main thread a chosen number
// of frames after it was asked. Every call the SDK receives is recorded, and written to the record
// file when the host has named one. Main thread only.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vendors::consent {

struct FormError {
    int errorCode = 0;
    std::string message;

    friend bool operator==(const FormError&, const FormError&) = default;
};

// Unknown until the first update has answered; Obtained once the player has answered a form.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// What the SDK was asked, in order.
enum class ConsentCall { RaiseCallbacksOnMainThread, RequestInfoUpdate, LoadForm, ShowForm };

class ConsentInformation {
public:
    static constexpr int DEFAULT_ANSWER_DELAY_FRAMES = 1;

    // No error when the information is up to date.
    using UpdateCallback = std::function<void(std::optional<FormError>)>;

    ConsentInformation() = delete;

    // Recorded only: this SDK raises every callback but the form's dismissal on the main thread.
    static void SetRaiseCallbacksOnMainThread(bool onMainThread);
    static void Update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated);
    [[nodiscard]] static ConsentStatus GetConsentStatus() noexcept;
    // False until the first update has answered.
    [[nodiscard]] static bool IsConsentFormAvailable() noexcept;

    // Host side, for the updates asked from then on. Consent is not required and a form is
    // available unless the host chooses otherwise; an answered form stays Obtained, and so does an
    // answer found in the default shared preferences (the install answered before). A negative
    // delay is logged and ignored.
    static void SetConsentRequired(bool required) noexcept;
    // Consent is required exactly where the device profile's network country lies under the
    // consent law (the European Economic Area, the United Kingdom and Switzerland), as the
    // platform's SDK tells from where the device is; SetConsentRequired ends it.
    static void FollowDeviceProfile() noexcept;
    [[nodiscard]] static bool IsConsentRegion(std::string_view region) noexcept;
    static void SetFormAvailable(bool available) noexcept;
    static void SetUpdateError(std::optional<FormError> error);
    static void SetAnswerDelayFrames(int frames);
    [[nodiscard]] static int AnswerDelayFrames() noexcept;
    [[nodiscard]] static const std::vector<ConsentCall>& Calls() noexcept;
    [[nodiscard]] static const std::optional<ConsentRequestParameters>& LastRequestParameters() noexcept;
    // A new record file for the consent form's calls too (VendorRecordFile); none writes no file.
    static void SetRecordFile(std::optional<std::filesystem::path> file);
    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset();

private:
    friend class ConsentForm;

    static void RecordCall(ConsentCall call);
    // The details, a JSON object, are written to the record file beside the call's name.
    static void RecordCall(ConsentCall call, const nlohmann::json& details);
    // The player has answered a form.
    static void MarkObtained() noexcept;
};

}  // namespace vendors::consent
