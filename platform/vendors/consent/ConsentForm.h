#pragma once
// The platform's consent form. A loaded form shows once: a full-screen canvas "ConsentForm" above
// every other, with the question and two buttons, "Consent" (every purpose consented) and "Do not
// consent" (none). The player presses one, or the host answers in the player's place; the answer is
// left in the default shared preferences as the purpose-consent string, the form goes, and its
// dismissal handler runs on the form's own thread, not the main thread, as the platform's form calls
// back from its own activity. The host may make loading fail, or close the form with an error.
//
// Main thread only, except the dismissal handler.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vendors/consent/ConsentInformation.h"

namespace vendors::consent {

class ConsentForm {
public:
    static constexpr std::string_view PURPOSE_CONSENTS_KEY = "IABTCF_PurposeConsents";
    // The answers of the two buttons: one digit per purpose of the framework.
    static constexpr std::string_view ALL_PURPOSES_CONSENTED = "1111111111";
    static constexpr std::string_view NO_PURPOSE_CONSENTED = "0000000000";
    static constexpr std::string_view OBJECT_NAME = "ConsentForm";
    static constexpr std::string_view QUESTION = "May we and our partners use your data for personalised ads?";
    static constexpr std::string_view CONSENT_LABEL = "Consent";
    static constexpr std::string_view REFUSE_LABEL = "Do not consent";
    static constexpr int SORTING_ORDER = 32767;

    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)>;
    using DismissedCallback = std::function<void(std::optional<FormError> error)>;

    // The form, or the error, arrives on the main thread after the information's answer delay.
    static void Load(LoadCallback onLoaded);
    // A form shows once, and one form at a time: any other call is logged and ignored.
    void Show(DismissedCallback onDismissed);

    // Host side. The load error applies to the loads asked from then on.
    static void SetLoadError(std::optional<FormError> error);
    [[nodiscard]] static bool IsShowing() noexcept;
    // No form on screen and no load error, as a new process finds the SDK (VendorStandIns); the
    // form's objects belong to the engine's scene, which ends them.
    static void HostReset();
    // Answers the form on screen; false, with a log, when none shows.
    static bool AnswerShownForm(std::string purposeConsents);
    // Closes the form on screen with the error, leaving no answer; false, with a log, when none shows.
    static bool FailShownForm(FormError error);

private:
    ConsentForm() = default;

    static bool Dismiss(std::optional<std::string> purposeConsents, std::optional<FormError> error);

    bool m_shown = false;
};

}  // namespace vendors::consent
