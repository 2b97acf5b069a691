#include "sdk/services/GDPR/GDPRManager.h"

namespace ZRGDPR::GDPR {

bool GDPRManager::HasGivenConsent() const { return false; }

bool GDPRManager::HasAnsweredGDPR() const { return false; }

bool GDPRManager::DoesGDPRApply() { return false; }

std::optional<std::string> GDPRManager::GetConsentCTString() const { return std::nullopt; }

std::string GDPRManager::GetPrivacyButtonText() const { return {}; }

std::string GDPRManager::GetAdPreferencesButtonText() { return {}; }

void GDPRManager::OnPrivacyButtonClicked() {}

void GDPRManager::OnAdPreferencesButtonClicked() {}

void GDPRManager::OnTermsAndConditionsButtonClicked() {}

void GDPRManager::ShowConsentForm() {}

void GDPRManager::RevokeConsent(const std::string& /*consentID*/) {}

}  // namespace ZRGDPR::GDPR
