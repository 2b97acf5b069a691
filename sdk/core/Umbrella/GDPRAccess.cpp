#include "sdk/core/Umbrella/GDPRAccess.h"

namespace ZRCore {

Umbrella::GDPRAccess::GDPRAccess(ZRGDPR::GDPR::GDPRManager* gdprManager) : m_gdprManager(gdprManager) {}

bool Umbrella::GDPRAccess::HasGivenConsent() const { return m_gdprManager && m_gdprManager->HasGivenConsent(); }

bool Umbrella::GDPRAccess::HasAnsweredGDPR() const { return m_gdprManager && m_gdprManager->HasAnsweredGDPR(); }

bool Umbrella::GDPRAccess::DoesGDPRApply() const { return m_gdprManager && m_gdprManager->DoesGDPRApply(); }

std::optional<std::string> Umbrella::GDPRAccess::GetConsentCTString() const {
    if (!m_gdprManager) return std::nullopt;
    return m_gdprManager->GetConsentCTString();
}

std::string Umbrella::GDPRAccess::GetPrivacyButtonText() const {
    return m_gdprManager ? m_gdprManager->GetPrivacyButtonText() : std::string();
}

std::string Umbrella::GDPRAccess::GetAdPreferencesButtonText() const {
    return m_gdprManager ? m_gdprManager->GetAdPreferencesButtonText() : std::string();
}

void Umbrella::GDPRAccess::OnPrivacyButtonClicked() {
    if (m_gdprManager) m_gdprManager->OnPrivacyButtonClicked();
}

void Umbrella::GDPRAccess::OnAdPreferencesButtonClicked() {
    if (m_gdprManager) m_gdprManager->OnAdPreferencesButtonClicked();
}

void Umbrella::GDPRAccess::OnTermsAndConditionsButtonClicked() {
    if (m_gdprManager) m_gdprManager->OnTermsAndConditionsButtonClicked();
}

void Umbrella::GDPRAccess::ShowConsentForm() {
    if (m_gdprManager) m_gdprManager->ShowConsentForm();
}

void Umbrella::GDPRAccess::RevokeConsent(const std::string& consentID) {
    if (m_gdprManager) m_gdprManager->RevokeConsent(consentID);
}

}  // namespace ZRCore
