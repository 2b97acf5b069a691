/*
 * Fills, scales and reports the terms-of-use pop-up, and handles its three buttons. The template
 * wiring only stores references and binds handlers; Start then reports the opening, sizes the
 * content and writes the localised texts, so the wiring has to be done before Start runs. The two
 * link buttons go to the consent manager and leave the pop-up open, while accepting stores the
 * answer and closes it.
 */
#include "sdk/analytics/Events/PlayerPopupReport.h"
#include "sdk/core/ZRTermsOfUsePopup.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GDPRAccess.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"

namespace ZRCore {

namespace {
// An unwired field is skipped, so a template may leave out a text without affecting the others.
void SetText(const engine::Ref<ZRTermsOfUsePopup::TextWrapper>& field, std::string text) {
    if (field) field->SetText(std::move(text));
}
}  // namespace

void ZRTermsOfUsePopup::BindButtons(engine::ui::Button& privacyPolicy, engine::ui::Button& termsOfService,
                                    engine::ui::Button& accept) {
    Bind(privacyPolicy, [this] { OnPrivacyPolicyPressed(); });
    Bind(termsOfService, [this] { OnTermsOfServicePressed(); });
    Bind(accept, [this] { OnAcceptPressed(); });
}

void ZRTermsOfUsePopup::SetTexts(TextWrapper* title, TextWrapper* description, TextWrapper* privacyPolicy,
                                 TextWrapper* termsOfService, TextWrapper* accept) {
    m_titleText = title;
    m_descriptionText = description;
    m_privacyPolicyText = privacyPolicy;
    m_termsOfServiceText = termsOfService;
    m_acceptText = accept;
}

void ZRTermsOfUsePopup::Start() {
    SendPopupEvent("open");
    ScaleContent();
    SetTexts();
}

void ZRTermsOfUsePopup::ScaleContent() {
    // Without a content root only the scaling is lost: the error is logged and Start goes on to
    // set the texts.
    if (!m_popupContentRoot) {
        engine::Debug::LogError("popupContentRoot has not been assigned.");
        return;
    }
    // The comparison is strict, so a square screen counts as portrait: 1920x1080 gives 1.5, while
    // 1080x1920 and 1000x1000 give 1.0. The size is read once, from Start.
    const float scale =
        engine::Screen::width() > engine::Screen::height() ? LANDSCAPE_SCALE_FACTOR : PORTRAIT_SCALE_FACTOR;
    m_popupContentRoot->transform()->SetLocalScale(engine::Vector3(scale));
}

void ZRTermsOfUsePopup::SetTexts() {
    const auto* localisation = Umbrella::Localisation();
    if (!localisation) return;
    const auto localised = [localisation](const char* key) { return localisation->GetLocalisedString(key); };
    SetText(m_titleText, localised(TITLE_KEY));
    SetText(m_descriptionText, localised(DESCRIPTION_KEY));
    // The underline tags are added around the translated string, so translations need not contain
    // them.
    SetText(m_privacyPolicyText, "<u>" + localised(PRIVACY_POLICY_KEY) + "</u>");
    SetText(m_termsOfServiceText, "<u>" + localised(TERMS_OF_SERVICE_KEY) + "</u>");
    SetText(m_acceptText, localised(ACCEPT_KEY));
}

void ZRTermsOfUsePopup::OnPrivacyPolicyPressed() {
    if (auto* gdpr = Umbrella::GDPR()) gdpr->OnPrivacyButtonClicked();
}

void ZRTermsOfUsePopup::OnTermsOfServicePressed() {
    if (auto* gdpr = Umbrella::GDPR()) gdpr->OnTermsAndConditionsButtonClicked();
}

void ZRTermsOfUsePopup::OnAcceptPressed() {
    // The flag has to be set before the save and before Close: the save is meant to include it,
    // and ZRTermsOfUsePopupManager::OnPopupClosed reads it to tell an acceptance from a back
    // press.
    SaveData::BucketCore::SetTermsOfUseAccepted(true);
    // The player's answer is kept at once, like every other answer the SDK stores.
    if (auto* core = Umbrella::Core()) core->SaveBucketData();
    SendPopupEvent("close");
    Close(true);
}

void ZRTermsOfUsePopup::SendPopupEvent(std::string_view status) {
    ZRAnalytics::Analytics::PlayerPopupReport::Send(std::string(POPUP_TYPE), std::string(status));
}

}  // namespace ZRCore
