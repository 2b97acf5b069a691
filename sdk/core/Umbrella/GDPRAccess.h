#pragma once

#include <optional>
#include <string>

#include "sdk/core/Umbrella.h"
#include "sdk/services/GDPR/GDPRManager.h"

namespace ZRCore {

// The consent part of the facade. Guarded: without a consent manager the flags are false, the
// consent string is none, the button texts are empty and the commands do nothing.
class Umbrella::GDPRAccess {
public:
    explicit GDPRAccess(ZRGDPR::GDPR::GDPRManager* gdprManager);

    [[nodiscard]] bool HasGivenConsent() const;
    [[nodiscard]] bool HasAnsweredGDPR() const;
    [[nodiscard]] bool DoesGDPRApply() const;
    [[nodiscard]] std::optional<std::string> GetConsentCTString() const;
    [[nodiscard]] std::string GetPrivacyButtonText() const;
    [[nodiscard]] std::string GetAdPreferencesButtonText() const;
    // The terms-and-conditions button is always offered.
    [[nodiscard]] static constexpr bool EnableTermsAndConditionsButton() noexcept { return true; }

    void OnPrivacyButtonClicked();
    void OnAdPreferencesButtonClicked();
    void OnTermsAndConditionsButtonClicked();
    void ShowConsentForm();
    void RevokeConsent(const std::string& consentID);

private:
    ZRGDPR::GDPR::GDPRManager* m_gdprManager;
};

}  // namespace ZRCore
