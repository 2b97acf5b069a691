#pragma once

#include <optional>
#include <string>

namespace ZRGDPR::GDPR {

// Decides whether the player may be tracked, asks for consent where the player's region requires
// it, and keeps the answers.
class GDPRManager {
public:
    [[nodiscard]] bool HasGivenConsent() const;
    [[nodiscard]] bool HasAnsweredGDPR() const;
    [[nodiscard]] bool DoesGDPRApply();
    // None while the consent form has given no consent string.
    [[nodiscard]] std::optional<std::string> GetConsentCTString() const;
    [[nodiscard]] std::string GetPrivacyButtonText() const;
    [[nodiscard]] std::string GetAdPreferencesButtonText();

    void OnPrivacyButtonClicked();
    void OnAdPreferencesButtonClicked();
    void OnTermsAndConditionsButtonClicked();
    void ShowConsentForm();
    void RevokeConsent(const std::string& consentID);
};

}  // namespace ZRGDPR::GDPR
